// "Imprimir Parcela": a text printout of the receivable's instalments, two
// to a page with cut marks between them, through the report engine's direct
// text printing and the layout \ini\cadRec.ini.  "Todas" and "Atual" go
// straight to the layout's output; "Configurar" prints every instalment in
// the preview, from which the user changes the settings and prints.
#include <QCoreApplication>
#include <QGroupBox>

#include "business/sql_meu.h"
#include "finance/receivables/cadrec.h"
#include "finance/receivables/motor_recibos.h"
#include "foundation/db/dataset.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"

namespace {
constexpr int kLarguraParcelaCadRec = 80;
constexpr int kLinhaCorteParcelaCadRec = 31;

QString ValorParcelaCadRec(const TField* f) { return FormatoN(static_cast<long double>(f->AsCurrency().ParaDouble()), 10); }

QString DataParcelaCadRec(const TField* f) {
  return f->IsNull() ? QString() : f->AsDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// The receivable's chart-of-accounts allocation, one row per line:
// cost centre code and name, account sequence and name, value.
QList<QStringList> RateioParcelaCadRec(int receber) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(m.codcencus::text, ''), coalesce(c.cencus, ''), coalesce(pc.codseq, ''), "
                     "coalesce(pc.placon, ''), coalesce(m.val, 0) from movplaco m "
                     "left join cencus c on c.cod = m.codcencus left join placon pc on pc.cod = m.codplacon "
                     "where m.codmov = $1 and m.tipmov = 3 order by m.cod"),
      {receber});
  QList<QStringList> linhas;
  for (int i = 0; i < r.Linhas(); ++i)
    linhas << QStringList{TextoEm(r, i, 0), TextoEm(r, i, 1).trimmed(), TextoEm(r, i, 2).trimmed(),
                          TextoEm(r, i, 3).trimmed(),
                          FormatoN(static_cast<long double>(DecimalEm(r, i, 4).ParaDouble()), 10)};
  return linhas;
}
}  // namespace

void TcadRec::ImprimirConta1Click(int tag) {
  if (CodigoConta() <= 0 || !tParRec->Active() || tParRec->IsEmpty()) return;
  const bool todas = tag != 2;
  const bool configurar = tag == 3;
  MotorRelatorioReceber motor(PastaSistema + QStringLiteral("\\ini\\cadRec.ini"));
  motor->Proc = [this, todas] { ImprimirParcelasTexto(todas); };
  motor->ciVisualizar = configurar;
  ImprimirParcelasTexto(todas);
  if (configurar) motor->ShowModal();
}

void TcadRec::ImprimirParcelasTexto(bool todas) {
  tRelSof1& r = *RelSof1;
  Consulta parcelas;
  parcelas.SQL = {QStringLiteral("select * from parrec where codrec = :receber") +
                  (todas ? QString() : QStringLiteral(" and cod = :parcela")) + QStringLiteral(" order by cod")};
  parcelas.SetParam(QStringLiteral("receber"), CodigoConta());
  if (!todas) parcelas.SetParam(QStringLiteral("parcela"), CodigoParcela());
  parcelas.Open();
  Consulta cliente;
  cliente.SQL = {QStringLiteral("select * from cliente where cod = :cod")};
  cliente.SetParam(QStringLiteral("cod"), p->FieldByName(QStringLiteral("CodCli"))->AsInteger());
  cliente.Open();
  const QString quantidade =
      TextoEm(ExecutarMeu(QStringLiteral("select count(*) from parrec where codrec = $1"), {CodigoConta()}), 0, 0);
  const QList<QStringList> rateio = pPlaCon->isHidden() ? QList<QStringList>() : RateioParcelaCadRec(CodigoConta());

  // The run's first call decides preview or output; the preview's reruns
  // keep the engine's own choice.
  IniciarRelatorioTexto(r, 12, kLarguraParcelaCadRec, &parcelas, r.ciVisualizar);
  for (parcelas.First(); !parcelas.Eof();) {
    ImprimirParcelaTexto(parcelas, cliente.IsEmpty() ? nullptr : &cliente, quantidade, rateio);
    if (r.texto.LinhaAtualTexto > kLinhaCorteParcelaCadRec) {
      r.ImprimeTexto(1, 63, QString());
    } else {
      // Cut marks; the next instalment takes the lower half of the page.
      r.ImprimeTexto(1, kLinhaCorteParcelaCadRec, QStringLiteral("-"));
      r.ImprimeTexto(kLarguraParcelaCadRec, kLinhaCorteParcelaCadRec, QStringLiteral("-"));
      r.ImprimeTexto(1, 34, QString());
    }
    parcelas.Next();
    if (!parcelas.Eof() && r.texto.LinhaAtualTexto > 60) r.EjectTexto();
  }
  r.finalizar(true);
}

void TcadRec::ImprimirParcelaTexto(const TDataSet& parcela, const TDataSet* cliente, const QString& quantidade,
                                   const QList<QStringList>& rateio) {
  tRelSof1& r = *RelSof1;
  auto conta = [this](const char* nome) { return p->FieldByName(QString::fromLatin1(nome)); };
  auto campo = [&parcela](const char* nome) { return parcela.FieldByName(QString::fromLatin1(nome)); };
  int l = r.texto.LinhaAtualTexto;
  r.ImprimeTexto(1, l, QCoreApplication::applicationName());
  r.ImprimeTexto(65, l, QStringLiteral("Data: ") + Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")));
  r.ImprimeTexto(1, ++l, RegCli.Cadastro[EmpresaAtual].Razao + QStringLiteral(" - ") + NomeFilial);
  r.ImprimeTexto(1, ++l, windowTitle());
  r.ImprimeTexto(1, ++l, QString(kLarguraParcelaCadRec, u'='));
  r.ImprimeTexto(1, ++l, QStringLiteral("Receber.: ") + conta("Cod")->AsString());
  r.ImprimeTexto(19, l, QStringLiteral("Parcela: ") + campo("NumPar")->AsString().trimmed());
  r.ImprimeTexto(r.texto.ColunaSeguinteTexto, l, QStringLiteral("/") + quantidade);
  if (cliente) {
    l += 2;
    r.ImprimeTexto(1, l, QStringLiteral("Cliente: ") + cliente->FieldByName(QStringLiteral("Cod"))->AsString() +
                             QLatin1Char(' ') + cliente->FieldByName(QStringLiteral("Raz"))->AsString().trimmed());
    r.ImprimeTexto(58, l, QStringLiteral("CGC: ") + cliente->FieldByName(QStringLiteral("CGC"))->AsString().trimmed());
    r.ImprimeTexto(1, ++l, QStringLiteral("Fantasi: ") + cliente->FieldByName(QStringLiteral("Fan"))->AsString().trimmed());
  }
  l += 2;
  r.ImprimeTexto(1, l, QStringLiteral("Doc....: ") + conta("Doc")->AsString().trimmed());
  r.ImprimeTexto(19, l, QStringLiteral("Emissao: ") + DataParcelaCadRec(conta("DatEmi")));
  r.ImprimeTexto(41, l, QStringLiteral("Lancto: ") + DataParcelaCadRec(conta("DatLan")));
  r.ImprimeTexto(61, l, QStringLiteral("Categ: ") + conta("CodCat")->AsString());
  l += 2;
  r.ImprimeTexto(1, l, QStringLiteral("Vcto...: ") + DataParcelaCadRec(campo("DatVen")));
  l += 2;
  r.ImprimeTexto(1, l, QStringLiteral("Valor..: ") + ValorParcelaCadRec(campo("VlrPag")));
  l += 2;
  r.ImprimeTexto(1, l, QStringLiteral("Obs: ") + conta("Obs")->AsString().trimmed());
  l += 4;
  r.ImprimeTexto(1, l, QString(kLarguraParcelaCadRec, u'-'));
  r.ImprimeTexto(1, ++l, QStringLiteral("Centro Custo"));
  r.ImprimeTexto(25, l, QStringLiteral("Plano Contas"));
  r.ImprimeTexto(65, l, QStringLiteral("     Valor"));
  for (const QStringList& linha : rateio) {
    r.ImprimeTexto(1, ++l, linha[0]);
    r.ImprimeTexto(5, l, linha[1]);
    r.ImprimeTexto(25, l, linha[2]);
    r.ImprimeTexto(34, l, QLatin1Char(' ') + linha[3]);
    r.ImprimeTexto(65, l, linha[4]);
  }
}
