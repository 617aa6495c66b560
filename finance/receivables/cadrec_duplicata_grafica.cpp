// "Imprimir Duplicata Gráfica": the trade bill drawn by the report engine
// from the layout \ini\Dup.ini, one detail band (pNiv1) per open instalment,
// shown in the engine's preview.  A receivable of a sale order prints the
// instalments of every receivable of that order.  The bands get the total
// ("ValorTotal"), the invoice reference ("NumeroNotaPedido") and today's
// date ("DataEmi"); the layout reads everything else from the data sets: the
// receivable, the instalments, the city and the customer, and for real
// estate the contract's property with, under Imobiliaria, the instalment's
// event and its kind.
#include <QTimer>

#include "business/sql_meu.h"
#include "finance/receivables/cadrec.h"
#include "finance/receivables/motor_recibos.h"
#include "foundation/db/dataset.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "reports/engine/rsof1.h"

namespace {
const QString kErroDupGra = QStringLiteral("Erro ao Imprimir Duplicata");

// The instalments printed: those of every receivable of the source order,
// or the receivable's own; by due date.
std::unique_ptr<Consulta> ParcelasDupGra(int receber, int pedido) {
  auto q = std::make_unique<Consulta>();
  if (pedido > 0) {
    q->SQL = {QStringLiteral("select parrec.* from parrec left join receber on receber.cod = parrec.codrec "
                             "where receber.codped = :pedido order by datven, parrec.cod")};
    q->SetParam(QStringLiteral("pedido"), pedido);
  } else {
    q->SQL = {QStringLiteral("select parrec.cod, parrec.codrec, parrec.datven, parrec.vlrpag, parrec.vlrdif, "
                             "parrec.pag, parrec.numpar from parrec where parrec.codrec = :receber "
                             "order by datven, parrec.cod")};
    q->SetParam(QStringLiteral("receber"), receber);
  }
  q->Open();
  return q;
}

// A table the layout names, positioned on the row of those values; empty
// pointer (after the message) when there is none.
std::unique_ptr<Tabela> TabelaDupGra(const QString& nome, const QString& campos, const QVariantList& valores,
                                     const QString& naoEncontrado) {
  auto t = std::make_unique<Tabela>();
  t->SetTableName(nome);
  t->SetIndexFieldNames(campos + QStringLiteral(";Cod"));
  t->Open();
  if (t->Locate(campos, valores)) return t;
  ExibirMensagem(kErroDupGra, naoEncontrado, 1, 1);
  return {};
}

Decimal TotalDupGra(Consulta& parcelas, int pedido, bool imobiliario) {
  Decimal total;
  for (parcelas.First(); !parcelas.Eof(); parcelas.Next())
    total = total + parcelas.FieldByName(QStringLiteral("VlrPag"))->AsCurrency();
  if (!imobiliario && pedido > 0) {
    const ResultadoPg venda = ExecutarMeu(QStringLiteral("select valliq from pedsai where cod = $1"), {pedido});
    if (venda.Linhas() > 0) total = DecimalEm(venda, 0, 0);
  }
  return total;
}

// The sale's invoice number (the link holds the invoice's key), empty when
// the sale has none.
QString NotaDupGra(int pedido) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select notfis.cod from notfismov join notfis on notfis.c = notfismov.cnotfis "
                     "where notfismov.codtipmov = 2 and notfismov.codmov = $1 order by notfismov.cod limit 1"),
      {pedido});
  return r.Linhas() > 0 ? TextoEm(r, 0, 0) : QString();
}

// Stops the register's timer while the document is built.
class TimerParadoDupGra {
public:
  explicit TimerParadoDupGra(QTimer* t) : t_(t) {
    if (t_) t_->stop();
  }
  ~TimerParadoDupGra() {
    if (t_) t_->start();
  }
  TimerParadoDupGra(const TimerParadoDupGra&) = delete;
  TimerParadoDupGra& operator=(const TimerParadoDupGra&) = delete;

private:
  QTimer* t_;
};
}  // namespace

void TcadRec::ImpDupGraClick() {
  if (CodigoConta() <= 0 || !tParRec->Active() || tParRec->IsEmpty()) return;
  MotorRelatorioReceber motor(PastaSistema + QStringLiteral("\\ini\\Dup.ini"));
  TimerParadoDupGra parado(findChild<QTimer*>(QStringLiteral("Timer1")));
  const int pedido = p->FieldByName(QStringLiteral("CodPed"))->AsInteger();
  const int resposta = PerguntaTodasDuplicata(ParcelasDupGra(CodigoConta(), pedido)->RecordCount());
  if (resposta == 0) return;
  motor->Proc = [this, resposta] { ImprimirDuplicataGrafica(resposta == 1); };
  if (ImprimirDuplicataGrafica(resposta == 1)) motor->ShowModal();
}

bool TcadRec::ImprimirDuplicataGrafica(bool todas) {
  tRelSof1& r = *RelSof1;
  const tRegCliCad& empresa = RegCli.Cadastro[EmpresaAtual];
  const bool imobiliario = empresa.Imobiliario();
  const int pedido = p->FieldByName(QStringLiteral("CodPed"))->AsInteger();
  std::unique_ptr<Consulta> parcelas = ParcelasDupGra(CodigoConta(), pedido);
  std::unique_ptr<Consulta> cliente, cidade;
  if (!ClienteECidadeDuplicata(cliente, cidade)) return false;
  const Decimal total = TotalDupGra(*parcelas, pedido, imobiliario);
  const QString nota = !imobiliario && empresa.NotaFiscal && pedido > 0 ? NotaDupGra(pedido) : QString();

  QList<TDataSet*> dados{p, parcelas.get(), cidade.get(), cliente.get()};
  std::unique_ptr<Tabela> evento, contrato, imovel, tipo;
  if (imobiliario) {
    if (empresa.Imobiliaria) {
      parcelas->Last();
      evento = TabelaDupGra(QStringLiteral("MovEveFin"), QStringLiteral("codMov;tipMov"),
                            {parcelas->FieldByName(QStringLiteral("cod"))->AsInteger(), 5},
                            QStringLiteral("Evento não encontrado"));
      if (!evento) return false;
    }
    contrato = TabelaDupGra(QStringLiteral("Contrato"), QStringLiteral("cod"),
                            {p->FieldByName(QStringLiteral("codMov"))->AsInteger()},
                            QStringLiteral("Contrato não encontrado"));
    if (!contrato) return false;
    imovel = TabelaDupGra(QStringLiteral("imovel"), QStringLiteral("cod"),
                          {contrato->FieldByName(QStringLiteral("codImo"))->AsInteger()},
                          QStringLiteral("Imovel não encontrado"));
    if (!imovel) return false;
    if (empresa.Imobiliaria) {
      tipo = TabelaDupGra(QStringLiteral("EveFin"), QStringLiteral("cod"),
                          {evento->FieldByName(QStringLiteral("codEveFin"))->AsInteger()},
                          QStringLiteral("Evento não encontrado"));
      if (!tipo) return false;
      dados << evento.get() << tipo.get();
    }
    dados << imovel.get();
  }

  r.ImprimeCabecalho(true, dados, {}, {});
  const QString valorTotal = FormatoN(static_cast<long double>(total.ParaDouble()));
  const QString hoje = Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy"));
  auto banda = [&] {
    if (parcelas->FieldByName(QStringLiteral("pag"))->AsInteger() < 1)
      r.ImpArray({QStringLiteral("ValorTotal"), QStringLiteral("NumeroNotaPedido"), QStringLiteral("DataEmi")},
                 {valorTotal, nota, hoje}, r.pNiv1);
  };
  if (todas) {
    for (parcelas->First(); !parcelas->Eof(); parcelas->Next()) banda();
  } else if (parcelas->Locate(QStringLiteral("cod"), qlonglong(CodigoParcela()))) {
    banda();
  }
  r.finalizar(true);
  return true;
}
