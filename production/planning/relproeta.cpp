#include "production/planning/relproeta.h"

#include <QLineEdit>
#include <QPushButton>

#include "business/sql_meu.h"
#include "foundation/datas/datas.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "production/planning/relatorio_producao_texto.h"
#include "production/planning/requisicoes_texto.h"
#include "reports/engine/rsof1.h"
#include "sales/order/itementry/formato_item.h"
#include "ui_relproeta.h"

namespace {

QString PecasEnviadas(const Decimal& v) { return FormatarValorItem(QStringLiteral("%6.0f"), v); }

}  // namespace

TRelProEta::TRelProEta(QWidget* dono) : TForm(dono) {
  Ui::TRelProEta ui;
  ui.setupUi(this);
  eCodEta = ui.eCodEta, eCodMer = ui.eCodMer, eDatIni = ui.eDatIni, eDatFin = ui.eDatFin, bPes = ui.bPes;
  connect(bPes, &QPushButton::clicked, this, [this] { bPesClick(); });
  PrepararFormulario(*this);
}

TRelProEta::~TRelProEta() = default;

// Both ends must be dates: a period with a mistyped end would list nothing
// or everything without saying so.
bool TRelProEta::PeriodoValido() const { return ValidarData(eDatIni->text()) && ValidarData(eDatFin->text()); }

void TRelProEta::bPesClick() {
  if (eCodEta->Text().trimmed().isEmpty()) {
    ExibirMensagem(QStringLiteral("Não pode Consultar"), QStringLiteral("É necessário informar uma etapa"), 4, 1);
    return;
  }
  if (!Ler()) return;
  ExecutarRelatorioProducao(*this, relatorio_, [this] { Imprimir(); });
}

bool TRelProEta::Ler() {
  if (!eCodEta->IsValid()) return false;
  CondicoesRequisicao c;
  c.Valor(QStringLiteral("and transfer.codetades = %1"), eCodEta->Text().trimmed().toInt());
  const QString ref = eCodMer->Text().trimmed();
  nomeMer_.clear();
  if (!ref.isEmpty()) {
    c.Valor(QStringLiteral("and mercador.codbar = %1"), ref);
    const ResultadoPg m = ExecutarMeu(QStringLiteral("select mer from mercador where codbar = $1 order by cod limit 1"), {ref});
    if (m.Linhas() > 0) nomeMer_ = TextoEm(m, 0, 0);
  }
  if (PeriodoValido()) {
    c.Valor(QStringLiteral("and transfer.dat >= %1"), ConverterData(eDatIni->text()));
    c.Valor(QStringLiteral("and transfer.dat <= %1"), ConverterData(eDatFin->text()));
  }
  const ResultadoPg r = ExecutarMeu(
      c.Montar(QStringLiteral("select mercador.codbar, mercador.mer, itetra.qua, transfer.dat, transfer.cod codtra\n"
                              "from itetra\njoin transfer on transfer.cod = itetra.codtra\n"
                              "left join mercador on mercador.cod = itetra.codmer\n/*w*/\n"
                              "order by dat, codbar, transfer.cod"),
               {}),
      c.Valores());
  envios_.clear();
  for (int i = 0; i < r.Linhas(); ++i) {
    const QDate d = QDate::fromString(TextoEm(r, i, 3), Qt::ISODate);
    envios_.push_back({TextoEm(r, i, 0), TextoEm(r, i, 1), d.toString(QStringLiteral("dd/MM/yyyy")), TextoEm(r, i, 4),
                       DecimalEm(r, i, 2)});
  }
  return true;
}

void TRelProEta::Cabecalho() {
  tRelSof1& r = *relatorio_;
  CabecalhoRelatorioProducao(r, windowTitle());
  const QString ref = eCodMer->Text().trimmed();
  if (!ref.isEmpty())
    r.ImprimeTexto(1, ProximaLinhaProducao(r), QStringLiteral("Produto: ") + ref + QStringLiteral("  ") + nomeMer_);
  if (PeriodoValido())
    r.ImprimeTexto(1, ProximaLinhaProducao(r),
                   QStringLiteral("Data...: ") + eDatIni->text() + QStringLiteral("  ") + eDatFin->text());
  RegraProducao(r, u'=');
  const int l = ProximaLinhaProducao(r);
  r.ImprimeTexto(1, l, QStringLiteral("Referencia"));
  r.ImprimeTexto(15, l, QStringLiteral("Produto"));
  RegraProducao(r, u'-');
}

void TRelProEta::Imprimir() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioProducao(r);
  Cabecalho();
  QString data, referencia, ultimaTransferencia;
  QStringList transferencias;
  Decimal somaReferencia, somaDia, total;
  for (size_t i = 0; i < envios_.size(); ++i) {
    const Envio& e = envios_[i];
    const Envio* proximo = i + 1 < envios_.size() ? &envios_[i + 1] : nullptr;
    if (e.dat != data) {
      r.ImprimeTexto(1, ProximaLinhaProducao(r), e.dat);
      data = e.dat;
    }
    if (e.codBar != referencia) {
      const int l = ProximaLinhaProducao(r);
      r.ImprimeTexto(1, l, e.codBar);
      r.ImprimeTexto(15, l, e.mer);
      referencia = e.codBar;
    }
    if (e.codTra != ultimaTransferencia) {
      transferencias << e.codTra;
      ultimaTransferencia = e.codTra;
    }
    somaReferencia += e.qua, somaDia += e.qua, total += e.qua;
    const int l = r.texto.LinhaAtualTexto;
    if (!proximo || proximo->dat != e.dat || proximo->codBar != e.codBar) {
      r.ImprimeTexto(60, l, PecasEnviadas(somaReferencia));
      r.ImprimeTexto(70, l, transferencias.join(QStringLiteral(", ")));
      somaReferencia = Decimal(), transferencias.clear(), ultimaTransferencia.clear();
    }
    if (!proximo || proximo->dat != e.dat) {
      const int ls = ProximaLinhaProducao(r);
      r.ImprimeTexto(1, ls, QStringLiteral("Soma Dia:"));
      r.ImprimeTexto(60, ls, PecasEnviadas(somaDia));
      PularLinhasProducao(r, 1);
      data.clear(), referencia.clear(), somaDia = Decimal();
    }
    if (!proximo) {
      const int lt = r.texto.LinhaAtualTexto + 2;
      r.ImprimeTexto(1, lt, QStringLiteral("Total Geral:"));
      r.ImprimeTexto(60, lt, PecasEnviadas(total));
    } else {
      QuebrarPaginaProducao(r, [this] { Cabecalho(); });
    }
  }
  r.finalizar(true);
}
