#pragma once
// Putting generated slips out: the slip a layout draws from one title and
// the assignor, the layout of a type, and the folder and file of a PDF.
#include <QString>
#include <memory>

#include "finance/collection/boleto/campos_impressos.h"
#include "finance/collection/geracao_boletos.h"

class TrepBoleto;

// The slip of one title (the assignor's wallet 112 on a second copy prints
// its account with the digit appended).
BoletoImpresso PrepararTitulo(const TituloBoleto& t, const CedenteBoleto& ced, bool contaComDigito = false);

// 1 receipt stub (one per page), 3 booklet (three), anything else the
// custom layout (two) with its band 45 mm taller.
std::unique_ptr<TrepBoleto> LayoutBoleto(int tipo);

// The remote-desktop client's print folder (`[geral]
// PastaImpressaoCliente` of config.ini) when set and present, else the
// given folder when present; empty when neither exists.
QString PastaSaidaBoleto(const QString& pastaLocal);

// "Boleto <assignor> - <payer>.pdf" without accents, path separators,
// "..", or control characters, the name cut to 100 characters.
QString NomeArquivoBoleto(const QString& cedente, const QString& sacado);
