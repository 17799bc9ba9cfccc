#pragma once

// Puts Qt's own texts (the text fields' right-click menu and the like) into Japanese, like every
// other text of the lesson, from the translation built into the program. False when the
// translation could not be loaded; Qt then keeps its English texts.
bool installQtTranslation();
