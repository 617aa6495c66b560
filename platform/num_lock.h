#pragma once
// Keeping Num Lock on for users who type numbers on the keypad.
//
// On an X11 display the Num Lock modifier is locked through XKB (the same
// state the key itself toggles); on any other display (Wayland, the
// offscreen platform of the tests) nothing happens.

// Locks Num Lock on when it is off.  True when it had to be switched on.
bool LigarNumLock();
