#pragma once
// The texts a slip prints, made once per slip from its title and the
// printing form's own fields, for every slip layout to lay out.
#include <QString>
#include <QStringList>

#include "finance/collection/boleto/titulo.h"

// One slip of a layout: the filled title and what the printing form adds
// from its title list (`Lote`, `SeuNumero`, `Aceite`) and its assignor row
// (`telefone`, `LocalPagamento`, `ContaCorrespondente`).
struct BoletoImpresso {
  TgbTitulo Titulo;
  QString Lote, SeuNumero, Aceite;
  QString telefone, LocalPagamento, ContaCorrespondente;
};

// The registration as printed: "CPF: " + "###.###.###-##" for a natural
// person, "CNPJ: " + "##.###.###/####-##" for a company (places without a
// character left blank), the bare number otherwise.
QString InscricaoImpressa(TTipoInscricao tipo, const QString& numero);

struct CamposImpressos {
  QString NomeBanco, CodigoBanco, Vencimento, LocalPagamento, Cedente, AgenciaCodigoCedente, DataDocumento,
      NumeroDocumento, EspecieDocumento, Aceite, DataProcessamento, NossoNumero, Carteira, Moeda, Valor;
  QStringList Instrucoes;
  QString Sacado, SacadoInscricao, EnderecoSacado, CidadeSacado, CodigoBaixa, LinhaDigitavel;
  QString CodigoBarras;   // the 44 digits
};

// The fields common to every compensation part ("dd/mm/yyyy" dates,
// "#,##0.00" value, upper-case names and address, "DM" kind, today as the
// processing date).  Raises what the title raises (an unsupported bank, a
// barcode of the wrong length).
CamposImpressos PrepararCamposImpressos(BoletoImpresso& boleto, const QDate& hoje);

// The agency/assignor-code text (T) and the our-number text (N) of the
// generic three-copy slip, by bank.
void TextosBoletoGenerico(const TgbTitulo& titulo, QString& T, QString& N);
