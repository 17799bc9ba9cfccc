#pragma once

// Sets how the C library's heap keeps memory, for a window that stays open through a whole
// lesson. Call once at the start of main, before any thread exists.
void TuneMemoryForLongLessons();

// Hands the heap's free pages back to the system; nothing where the C library cannot.
void ReturnFreedMemory();
