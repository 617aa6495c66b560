#include "production/planning/reltemfab.h"

#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>

#include "business/sql_meu.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "production/planning/explosao_composicao.h"
#include "production/planning/relatorio_producao_texto.h"
#include "production/planning/requisicoes_texto.h"
#include "reports/engine/rsof1.h"
#include "sales/order/itementry/formato_item.h"
#include "ui_reltemfab.h"

namespace {

QString TempoFabricacao(const Decimal& v) { return FormatarValorItem(QStringLiteral("%10.4f"), v); }

}  // namespace

TRelTemFab::TRelTemFab(QWidget* dono) : TForm(dono) {
  Ui::TRelTemFab ui;
  ui.setupUi(this);
  eCodMer = ui.eCodMer, eCodCenCus = ui.eCodCenCus, eCodOpePro = ui.eCodOpePro, eNiv = ui.eNiv, bPes = ui.bPes;
  eCodCenCus->SetCampoSql(QStringLiteral("OpeProMe.codCenCus"));
  eCodOpePro->SetCampoSql(QStringLiteral("OpeProMe.codOpePro"));
  eNiv->setValidator(new QIntValidator(1, 999, eNiv));
  connect(bPes, &QPushButton::clicked, this, [this] { bPesClick(); });
  PrepararFormulario(*this);
}

TRelTemFab::~TRelTemFab() = default;

void TRelTemFab::bPesClick() {
  // The product is the root of the explosion: without it there is nothing to explode.
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod, mer from mercador where codbar = $1 order by cod limit 1"),
                                    {eCodMer->Text().trimmed()});
  if (eCodMer->Text().trimmed().isEmpty() || r.Linhas() == 0) {
    ExibirMensagem(windowTitle(), QStringLiteral("Mercadoria não encontrada"), 3, 1);
    return;
  }
  codMer_ = InteiroEm(r, 0, 0);
  nomeMer_ = TextoEm(r, 0, 1);
  if (!LerOperacoes()) return;
  ExecutarRelatorioProducao(*this, relatorio_, [this] { Imprimir(); });
}

bool TRelTemFab::LerOperacoes() {
  CondicoesRequisicao c;
  for (tEditFind* e : {eCodCenCus, eCodOpePro}) {
    if (e->Text().trimmed().isEmpty()) continue;
    if (!e->IsValid()) return false;
    c.Linha(e->Where());
  }
  const ResultadoPg r = ExecutarMeu(
      c.Montar(QStringLiteral("select OpeProMe.codmerpro, OpeProMe.tem, OpePro.OpePro, CenCus.CenCus from OpeProMe\n"
                              "left join OpePro on OpePro.cod = OpeProMe.codOpePro\n"
                              "left join CenCus on CenCus.cod = OpeProMe.codCenCus\n/*w*/\n/*o*/"),
               QStringLiteral("order by OpeProMe.ord, OpeProMe.cod")),
      c.Valores());
  operacoes_.clear();
  for (int i = 0; i < r.Linhas(); ++i)
    operacoes_[InteiroEm(r, i, 0)].append({TextoEm(r, i, 2), TextoEm(r, i, 3), DecimalEm(r, i, 1)});
  return true;
}

void TRelTemFab::Cabecalho() {
  tRelSof1& r = *relatorio_;
  CabecalhoRelatorioProducao(r, windowTitle());
  r.ImprimeTexto(1, ProximaLinhaProducao(r),
                 QStringLiteral("Mercadoria: ") + eCodMer->Text().trimmed() + QStringLiteral("  ") + nomeMer_);
  RegraProducao(r, u'=');
  const int l = ProximaLinhaProducao(r);
  r.ImprimeTexto(1, l, QStringLiteral("Codigo"));
  r.ImprimeTexto(14, l, QStringLiteral("Componente"));
  r.ImprimeTexto(60, l, QStringLiteral("Processo"));
  r.ImprimeTexto(75, l, QStringLiteral("Centro de Custo"));
  r.ImprimeTexto(100, l, QStringLiteral("     Tempo"));
  r.ImprimeTexto(110, l, QStringLiteral("     Total"));
  RegraProducao(r, u'-');
}

void TRelTemFab::ImprimirProduto(int produto, const QString& ref, const QString& nome, int nivel,
                                 const Decimal& multiplicador) {
  tRelSof1& r = *relatorio_;
  QuebrarPaginaProducao(r, [this] { Cabecalho(); });
  const int l = ProximaLinhaProducao(r);
  r.ImprimeTexto(1, l, ref);
  r.ImprimeTexto(12, l, QString::number(nivel));
  r.ImprimeTexto(2 * nivel + 12, l, nome);
  Decimal tempo;
  for (const Operacao& o : operacoes_.value(produto)) tempo += o.tem * multiplicador;
  total_ += tempo;
  r.ImprimeTexto(110, l, TempoFabricacao(tempo));
  for (const Operacao& o : operacoes_.value(produto)) {
    const int lo = ProximaLinhaProducao(r);
    r.ImprimeTexto(28, lo, QStringLiteral("=> ") + o.opePro);
    r.ImprimeTexto(75, lo, o.cenCus);
    r.ImprimeTexto(100, lo, TempoFabricacao(o.tem));
    r.ImprimeTexto(110, lo, TempoFabricacao(o.tem * multiplicador));
  }
}

void TRelTemFab::Imprimir() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioProducao(r);
  Cabecalho();
  total_ = Decimal();
  const int nivelMaximo = eNiv->text().toInt();
  const ResultadoPg m = ExecutarMeu(QStringLiteral("select codbar, mer from mercador where cod = $1"), {codMer_});
  if (m.Linhas() > 0) ImprimirProduto(codMer_, TextoEm(m, 0, 0), TextoEm(m, 0, 1), 1, Decimal(1));
  if (nivelMaximo != 1) {
    // The components of the product are its level 2.
    const Composicoes composicoes = Composicoes::Ler();
    ExplodirComponentes(composicoes, codMer_, Decimal(1), nivelMaximo > 0 ? nivelMaximo - 1 : 0,
                        [this](const PassoComposicao& p) {
                          if (p.linha->componenteCadastrado)
                            ImprimirProduto(p.linha->componente, p.linha->refComponente, p.linha->nomeComponente,
                                            p.nivel + 1, p.quantidade);
                        });
  }
  RegraProducao(r, u'-');
  const int l = ProximaLinhaProducao(r);
  r.ImprimeTexto(1, l, QStringLiteral("Total Geral:"));
  r.ImprimeTexto(110, l, TempoFabricacao(total_));
  r.finalizar(true);
}
