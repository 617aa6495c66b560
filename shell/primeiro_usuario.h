#pragma once
// The first user: with the table `usuario` empty, "Não existe usuário
// cadastrado" / "Favor cadastrar o supervisor" and the user register
// (TcadUsu, found by class name) opens inserting, modally; the first user
// registered is the supervisor.  While the register is not part of the
// program, a message says so instead.
//
// Returns true when there is a user afterwards.  Nothing happens (true)
// when the table already has a row; false when it does not exist.
bool CadastrarPrimeiroUsuario();
