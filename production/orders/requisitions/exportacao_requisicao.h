#pragma once
// The requisition's exchange files in the export folder: "Requisicao.txt"
// (one transfer line per item) and "tabela.txt" (the products and their
// sections, for the receiving product register).  Both grow by appending;
// each is written whole (old content and new lines under a temporary name,
// then renamed), in the workstation's ANSI code page with CR LF.
#include <QString>

// The lines of the requisition's items, as "Requisicao.txt" holds them.
QStringList LinhasRequisicaoExportada(int codReqMat);
// The product and section lines of "tabela.txt".
QStringList LinhasTabelaExportada();

// Appends both files' lines in pasta (limpar...: the file is started anew).
// False after the message when a file could not be written.
bool ExportarRequisicao(int codReqMat, const QString& pasta, bool limparRequisicao, bool limparTabela);

// "Requisicao.txt" of pasta becomes a new input requisition, its stock
// moved, in one transaction; afterwards the file keeps its generation
// ("_Importado0", the older ones moved up).  The new code; 0 after the
// message (nothing kept, the file keeps its name).
int ImportarRequisicaoTxt(const QString& pasta);
