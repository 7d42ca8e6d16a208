#!/usr/bin/env python3
"""Writes generated GEDCOM files for measuring the importer (none are kept in the tree).

  make_gedcom.py people N OUT      N people in families of five children (~130 bytes each)
  make_gedcom.py ansel N OUT       N people named "René Dvořák", written in ANSEL
  make_gedcom.py bare N OUT        N INDI records with nothing in them
  make_gedcom.py minimal N OUT     N people with a name and links only (~92 bytes each)
  make_gedcom.py continued N OUT   one name continued by N CONC lines
"""
import sys


def linked(n, out, header, person):
    """People in families of two parents and five children; `person(p)` gives the
    lines of person p before their family links."""
    out.write(header)
    children = 5
    families = (n - 2) // children + 1
    for p in range(n):
        rec = [person(p)]
        if p >= 2:
            rec.append(b"1 FAMC @F%d@\n" % ((p - 2) // children))
        if p // 2 < families:
            rec.append(b"1 FAMS @F%d@\n" % (p // 2))
        out.write(b"".join(rec))
    for f in range(families):
        rec = [b"0 @F%d@ FAM\n1 HUSB @I%d@\n1 WIFE @I%d@\n" % (f, 2 * f, 2 * f + 1)]
        for c in range(children):
            child = 2 + f * children + c
            if child < n:
                rec.append(b"1 CHIL @I%d@\n" % child)
        out.write(b"".join(rec))
    out.write(b"0 TRLR\n")


def people(n, out):
    linked(n, out, b"0 HEAD\n1 GEDC\n2 VERS 5.5.1\n1 CHAR UTF-8\n",
           lambda p: b"0 @I%d@ INDI\n1 NAME Given%d /Surnam\xc3\xa9%d/\n1 SEX %s\n1 BIRT\n2 DATE %d\n"
           % (p, p, p % 977, b"F" if p % 2 else b"M", 1500 + p % 500))


def ansel(n, out):
    out.write(b"0 HEAD\n1 CHAR ANSEL\n")
    for p in range(n):
        out.write(b"0 @I%d@ INDI\n1 NAME Ren\xe2e /Dvo\xe9r\xe2ak/\n" % p)
    out.write(b"0 TRLR\n")


def bare(n, out):
    out.write(b"0 HEAD\n")
    for p in range(n):
        out.write(b"0 @I%d@ INDI\n" % p)
    out.write(b"0 TRLR\n")


def minimal(n, out):
    linked(n, out, b"0 HEAD\n1 CHAR UTF-8\n",
           lambda p: b"0 @I%d@ INDI\n1 NAME Given%d /Surname%d/\n" % (p, p, p % 977))


def continued(n, out):
    out.write(b"0 HEAD\n0 @I1@ INDI\n1 NAME Ann\n")
    out.write(b"2 CONC abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuv\n" * n)
    out.write(b"0 TRLR\n")


if __name__ == "__main__":
    kind, count, path = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    with open(path, "wb") as out:
        {"people": people, "ansel": ansel, "bare": bare, "minimal": minimal, "continued": continued}[kind](count, out)
