#pragma once

// Registers every screen of the app with the main storyboard under its identifier.
void registerScreens();
