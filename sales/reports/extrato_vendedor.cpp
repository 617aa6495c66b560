#include "sales/reports/extrato_vendedor.h"

#include <QLineEdit>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/texto/formato_n.h"

DadosExtratoVendedor LerDadosExtratoVendedor(const QString& codigo) {
  DadosExtratoVendedor d;
  bool ok = false;
  const int cod = codigo.trimmed().toInt(&ok);
  if (!ok) return d;
  Consulta v;
  v.SetConnection(Conexao);
  v.SQL << QStringLiteral("select DatIniExt, SalIniExt, CodFor from vendedor where Cod = :cod");
  v.SetParam(QStringLiteral("cod"), cod);
  v.Open();
  if (v.Eof()) return d;
  d.achou = true;
  d.inicio = v.FieldByName(QStringLiteral("DatIniExt"))->AsDate();
  d.temSaldo = !v.FieldByName(QStringLiteral("SalIniExt"))->IsNull();
  if (d.temSaldo) d.saldo = v.FieldByName(QStringLiteral("SalIniExt"))->AsCurrency();
  d.temFornecedor = !v.FieldByName(QStringLiteral("CodFor"))->IsNull();
  if (d.temFornecedor) d.fornecedor = v.FieldByName(QStringLiteral("CodFor"))->AsInteger();
  return d;
}

void MostrarDadosExtratoVendedor(const DadosExtratoVendedor& d, QLineEdit* data, QLineEdit* saldo,
                                 QLineEdit* fornecedor) {
  data->setText(d.inicio.isValid() ? d.inicio.toString(QStringLiteral("dd/MM/yyyy")) : QString());
  saldo->setText(d.temSaldo ? FormatoNDecimal(d.saldo, 10) : QString());
  fornecedor->setText(d.temFornecedor ? QString::number(d.fornecedor) : QString());
}

Decimal ComissaoNaTaxa(const Decimal& valor, const Decimal& taxa) { return (valor * taxa / Decimal(100)).Arredondar(4); }

QString ConsultaPagamentosVendedor() {
  return QStringLiteral(
      "select Pagar.CodFor, ParPag.DatPag, ParPag.VlrPag\n"
      "from Pagar\n"
      "join ParPag on Pagar.Cod = ParPag.CodPag\n"
      "/*w*/\n"
      "/*o*/");
}
