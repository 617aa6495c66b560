#pragma once
// The working folder the program runs in must hold \ini\config.ini.  When the
// program folder does not, the executable's folder is tried and, when it
// does, becomes the program folder and the current folder.  When neither
// does: "Erro ao inicializar o sistema" / "O programa não pode encontrar a
// pasta de trabalho, favor recriar o atalho", and false (the run ends).
bool VerificarPastaTrabalho();
