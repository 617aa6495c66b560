// "Relatórios" > "Cheques de Clientes" of the register: the customers'
// cheques passed on to the current instalment, in 80 columns through the
// report engine's direct text and the layout \ini\CadPag.ini.
#include <QAction>
#include <QMenu>

#include "business/sql_meu.h"
#include "finance/payables/cadpag.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/ui/menu.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"

namespace {
constexpr int kLarguraChequesCadPag = 80;

int CabecalhoChequesCadPag(tRelSof1& r, const QString& titulo) {
  int linha = ImprimirCabecalhoTexto(r, titulo, 59, 74);
  r.ImprimeTexto(1, ++linha, QString(kLarguraChequesCadPag, u'-'));
  r.ImprimeTexto(1, ++linha, QString(kLarguraChequesCadPag, u'='));
  ++linha;
  const struct {
    int coluna;
    const char* texto;
  } titulos[] = {{1, "Banco"}, {27, "Agência"}, {37, "Conta"}, {49, "Cheque"}, {58, "     Valor"}, {71, "Pré-Datado"}};
  for (const auto& t : titulos) r.ImprimeTexto(t.coluna, linha, QString::fromUtf8(t.texto));
  r.ImprimeTexto(1, ++linha, QString(kLarguraChequesCadPag, u'-'));
  return linha;
}
}  // namespace

void TCadPag::MontarRelatorios() {
  auto* relatorios = findChild<QMenu*>(QStringLiteral("relatorios"));
  ChequesdeClientes1 = new QAction(QStringLiteral("&Cheques de Clientes"), relatorios);
  ChequesdeClientes1->setObjectName(QStringLiteral("ChequesdeClientes1"));
  relatorios->addAction(ChequesdeClientes1);
  AoClicar(ChequesdeClientes1, [this] {
    if (CodigoParcela() == 0) return;
    ExecutarRelatorioTexto(RelSof1, PastaSistema + QStringLiteral("\\ini\\CadPag.ini"), [this] { ImprimirChequesClientes(); });
  });
}

void TCadPag::ImprimirChequesClientes() {
  if (!RelSof1) return;
  tRelSof1& r = *RelSof1;
  const ResultadoPg cheques = ExecutarMeu(
      QStringLiteral("select banco.ban, chrec.age, chrec.numcon, chrec.ch, chrec.vlr, chrec.datpre from chreppag "
                     "left join chrec on chrec.cod = chreppag.codchrec left join banco on banco.cod = chrec.codban "
                     "where chreppag.codparpag = $1 order by chrec.datpre, chrec.cod"),
      {CodigoParcela()});
  IniciarRelatorioTexto(r, 12, kLarguraChequesCadPag, nullptr);
  CabecalhoChequesCadPag(r, windowTitle());
  Decimal soma;
  for (int i = 0; i < cheques.Linhas(); ++i) {
    const int linha = r.texto.LinhaAtualTexto + 1;
    const Decimal valor = DecimalEm(cheques, i, 4);
    r.ImprimeTexto(1, linha, TextoEm(cheques, i, 0).trimmed().left(25));
    r.ImprimeTexto(27, linha, TextoEm(cheques, i, 1).trimmed());
    r.ImprimeTexto(37, linha, TextoEm(cheques, i, 2).trimmed());
    r.ImprimeTexto(49, linha, TextoEm(cheques, i, 3).trimmed().rightJustified(6, u'0'));
    r.ImprimeTexto(58, linha, FormatoN(static_cast<long double>(valor.ParaDouble()), 10));
    r.ImprimeTexto(71, linha,
                   QDate::fromString(TextoEm(cheques, i, 5).left(10), Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy")));
    soma += valor;
    if (r.texto.EjetarPagina && i + 1 < cheques.Linhas()) {
      r.EjectTexto();
      CabecalhoChequesCadPag(r, windowTitle());
    }
  }
  int linha = r.texto.LinhaAtualTexto + 2;
  r.ImprimeTexto(1, linha, QStringLiteral("Total Geral:"));
  r.ImprimeTexto(58, linha, FormatoN(static_cast<long double>(soma.ParaDouble()), 10));
  r.ImprimeTexto(1, ++linha, QStringLiteral("Quantidade:"));
  r.ImprimeTexto(58, linha, QString::number(cheques.Linhas()).rightJustified(10));
  r.finalizar(true);
}
