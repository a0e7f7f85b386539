#pragma once
// The keying window's ids and those of its "Set Key Memory" window.

constexpr int IDD_KEYING = 29000;
constexpr int kKeyingHelpContext = 39007;

constexpr int IDC_KEY_LOG = 29000; // the Keying Log list
constexpr int IDC_KEY_WORDS = 29001; // the Keying Words edit
constexpr int IDC_KEY_SEND = 29002; // "&Keying"
constexpr int IDC_KEY_CLOSE = 29003;
constexpr int IDC_KEY_MEMORY_FRAME = 29008;
constexpr int IDC_KEY_MEM1 = 29009; // "Mem. &1"; the other four follow in order
constexpr int IDC_KEY_LOG_LABEL = 29015;
constexpr int IDC_KEY_WORDS_LABEL = 29016;

constexpr int kKeyMemories = 5;

// Menu commands.
constexpr int ID_KEY_EXIT = 32771;
constexpr int ID_KEY_LOG_SAVE = 32772;
constexpr int ID_KEY_LOG_OPEN = 32773;
constexpr int ID_KEY_LOG_CLEAR = 32774;
constexpr int ID_KEY_SEND_MEM1 = 32776; // "No. 1 (&1)"; the other four follow in order
constexpr int ID_KEY_SETTING = 32781;
constexpr int ID_KEY_LOG_DELETE = 32782;

constexpr int IDD_KEY_MEMORY = 29003;
constexpr int kKeyMemoryHelpContext = 39008;
// The memory edits and their labels, for memories 1 to 5.
constexpr int kScmEditIds[kKeyMemories] = {29005, 29008, 29010, 29012, 29014};
constexpr int kScmLabelIds[kKeyMemories] = {29006, 29007, 29009, 29011, 29013};
