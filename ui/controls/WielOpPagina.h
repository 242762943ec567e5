#pragma once

// The mouse wheel scrolls the page the adviser reads. Turned over a choice
// list, a spin box or a date field she has not clicked into, it would change
// that field's value as the field passes under the pointer (a mortgage form
// chosen by scrolling past it); so such a field passes the wheel to the
// scrolling page it stands on, and changes its value by the wheel only
// while it has the focus. A wheel no longer gives these fields the focus.

// Installed once for the application; later calls do nothing.
void LaatWielDePaginaScrollen();
