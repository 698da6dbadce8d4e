// How to use the interview: the three kinds of screens and their marks.
// An information page: its text is all it has.
