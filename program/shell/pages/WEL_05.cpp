// Getting around: the navigator and the switch to the form view.
// An information page: its text is all it has.
