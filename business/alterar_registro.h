#pragma once
// The generic record writer, a database-manager command.
#include <QString>
#include <QStringList>

// Writes one record of Tabela: a new one (Inserir) or the one whose primary
// key is VlrChavePrimaria; returns its key in VlrChavePrimaria.  Campos and
// Valores go in pairs (a name of Campos that is empty ends the list);
// ValoresPadrao ("name=value") are set afterwards and win over Campos.
// On failure: UltimaMensagemErro holds the message, which is also shown
// ("Erro", stop picture), and the result is false.
bool AlterarRegistro(const QString& Tabela, QString& VlrChavePrimaria, const QStringList& Campos,
                     const QStringList& Valores, bool Inserir, const QStringList& ValoresPadrao = {});
