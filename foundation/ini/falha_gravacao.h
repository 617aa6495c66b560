#pragma once
// A save that nobody waits for (a store released at the end of its use)
// cannot raise; its failure goes to the error log instead.
#include <QString>
#include <functional>

// Writes the message into \ini\log.ini, section today ("dd/mm/yyyy"), key
// computer name + "-" + time ("hh:mm:ss"), value Pg.Janelas + " - " +
// message (CR LF as blanks).  Never raises.
void RegistrarFalhaGravacao(const QString& mensagem) noexcept;

// Runs a save for an object being released: a failure (EArquivo or any
// other) is logged as above instead of raised.
void GravarNaLiberacao(const std::function<void()>& gravar, const QString& arquivo) noexcept;
