#pragma once

// The rights check of every guarded action, for the logged-in user (AppState::NOLMUser).
// The administrator is exactly user 1 and is never refused; an operator (users 2 to 10) is
// refused a right when his column (Operator1 for user 2 ... Operator9 for user 10) holds Yes.
// It fails closed: nobody logged in, a user without a column or a right without a row is
// refused. The row is read at every check, so an edit of the rights counts at once.

// True when the action may go on; a refusal shows "You do not have access to " and the
// right's name, titled "Not Allowed".
bool CheckUserRight(int rightId);
// The same lookup without the message: true when the right is refused.
bool RightRefused(int rightId);
