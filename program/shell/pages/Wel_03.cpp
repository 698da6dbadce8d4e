// The welcome page of the introduction.
// An information page: its text is all it has.
