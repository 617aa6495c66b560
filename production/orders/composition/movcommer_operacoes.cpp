// The operations tab of TMovComMer: the product's routing, its times and costs.
#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>

#include "business/sql_meu.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "production/orders/composition/composicao.h"
#include "production/orders/composition/gravacao.h"
#include "production/orders/composition/movcommer.h"
#include "production/orders/composition/painel_edicao.h"

namespace {
using namespace composicao;

enum ColunaOperacao { oCod, oOpe, oCodCen, oCen, oTem, oValHor, oEfi, oPerTol, oValUni, oValTot, oObs };

}  // namespace

void TMovComMer::PrepararOperacoes() {
  painelOpe = std::make_unique<PainelEdicao>(*this, QStringLiteral("Ope"));
  PainelEdicao& p = *painelOpe;
  PrepararGrade(p.grade, {"Cód", "Operação", "Cód", "Centro de Custo", "Tempo", "Vlr/Hora", "Efic", "%Tolerância",
                          "Vlr. Unid.", "Vlr Total", "Obs."},
                {oCod, oCodCen, oTem, oValHor, oEfi, oPerTol, oValUni, oValTot});
  p.focoInicial = CampoTexto(*this, "eOpeOpe");
  p.limpar = [this] {
    for (const char* n : {"eOpeOpe", "eCenOpe", "eTemOpe", "eValOpe", "eObsOpe"}) CampoTexto(*this, n)->clear();
    cbTemLot->setChecked(false);
    operacaoDigitada_ = false;
  };
  // Choosing an operation (typing it, in insertion or alteration) brings the
  // register's cost centre, value and time in place of the panel's.
  connect(CampoTexto(*this, "eOpeOpe"), &QLineEdit::textEdited, this, [this] { operacaoDigitada_ = true; });
  connect(CampoTexto(*this, "eOpeOpe"), &QLineEdit::editingFinished, this, [this] {
    if (!operacaoDigitada_) return;
    operacaoDigitada_ = false;
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select codcencus, val, tem from opepro where cod = $1"),
                                      {CampoTexto(*this, "eOpeOpe")->text().trimmed().toInt()});
    for (const char* n : {"eCenOpe", "eTemOpe", "eValOpe"}) CampoTexto(*this, n)->clear();
    if (!r.Linhas()) return;
    if (InteiroEm(r, 0, 0)) CampoTexto(*this, "eCenOpe")->setText(TextoEm(r, 0, 0));
    if (!TextoEm(r, 0, 1).isEmpty()) CampoTexto(*this, "eValOpe")->setText(DecimalEm(r, 0, 1).Formatar(4, false));
    if (!TextoEm(r, 0, 2).isEmpty()) CampoTexto(*this, "eTemOpe")->setText(DecimalEm(r, 0, 2).Formatar(4, false));
  });
  p.carregar = [this, &p] {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select codopepro, codcencus, obs, temlot, tem, valuni from opeprome where cod = $1"),
        {p.ChaveAtual()});
    if (!r.Linhas()) return;
    const bool lote = InteiroEm(r, 0, 3) == 1;
    // The installation may show the time as hours, minutes and seconds.
    const bool hms = TIni(QStringLiteral("\\ini\\config.ini"))
                         .ReadBool(QStringLiteral("geral"), QStringLiteral("TempoOperacaoHMS"), false);
    CampoTexto(*this, "eOpeOpe")->setText(TextoEm(r, 0, 0));
    CampoTexto(*this, "eCenOpe")->setText(InteiroEm(r, 0, 1) ? TextoEm(r, 0, 1) : QString());
    CampoTexto(*this, "eObsOpe")->setText(TextoEm(r, 0, 2));
    cbTemLot->setChecked(lote);
    CampoTexto(*this, "eTemOpe")->setText(TextoTempoAlteracao(TempoDigitavel(DecimalEm(r, 0, 4), vQuaRef, lote), hms));
    CampoTexto(*this, "eValOpe")->setText(TempoDigitavel(DecimalEm(r, 0, 5), vQuaRef, lote).Formatar(4, false));
  };
  p.confirmar = [this, &p](bool inserindo) {
    OperacaoDigitada op;
    op.cod = inserindo ? 0 : p.ChaveAtual();
    op.produto = vCodMerPro;
    op.quaRef = vQuaRef;
    op.operacao = CampoTexto(*this, "eOpeOpe")->text();
    op.centroCusto = CampoTexto(*this, "eCenOpe")->text();
    op.tempo = CampoTexto(*this, "eTemOpe")->text();
    op.valor = CampoTexto(*this, "eValOpe")->text();
    op.obs = CampoTexto(*this, "eObsOpe")->text();
    op.porLote = vQuaRef > Decimal() && cbTemLot->isChecked();
    if (const auto recusa = GravarOperacao(op)) {
      ExibirMensagem(recusa->titulo, recusa->texto, recusa->figura, 1);
      return false;
    }
    CarregarOperacoes();
    return true;
  };
  p.excluir = [this](int chave) {
    ExcluirOperacao(chave);
    CarregarOperacoes();
  };
}

void TMovComMer::CarregarOperacoes() {
  QTableWidget* g = painelOpe->grade;
  const int atual = g->currentRow();
  g->setRowCount(0);
  custoOperacoes_ = Decimal();
  Decimal tempoTotal;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select pm.cod, pm.codopepro, o.opepro, pm.codcencus, c.cencus, pm.tem, c.valhor, c.efi,"
                     " o.pertol, pm.valuni, pm.obs from opeprome pm left join opepro o on o.cod = pm.codopepro"
                     " left join cencus c on c.cod = pm.codcencus where pm.codmerpro = $1 order by o.ord, pm.cod"),
      {vCodMerPro});
  for (int i = 0; i < r.Linhas(); ++i) {
    const Decimal tem = DecimalEm(r, i, 5);
    const Decimal total = CustoOperacao(tem, DecimalEm(r, i, 7), DecimalEm(r, i, 6), DecimalEm(r, i, 9));
    custoOperacoes_ += total;
    tempoTotal += tem;
    AcrescentarLinha(g, InteiroEm(r, i, 0),
                     {TextoEm(r, i, 1), TextoEm(r, i, 2), InteiroEm(r, i, 3) ? TextoEm(r, i, 3) : QString(),
                      TextoEm(r, i, 4), DuracaoDeHoras(tem), DecimalEm(r, i, 6).Formatar(2, false),
                      DecimalEm(r, i, 7).Formatar(2, false), DecimalEm(r, i, 8).Formatar(2, false),
                      DecimalEm(r, i, 9).Formatar(4, false), total.Formatar(4, false), TextoEm(r, i, 10)});
  }
  if (g->rowCount()) g->setCurrentCell(qBound(0, atual, g->rowCount() - 1), 0);
  eTemTot->setText(vCodMerPro > 0 ? DuracaoDeHoras(tempoTotal) : SegundosToTime(0));
  eCusOpe->setText(custoOperacoes_.Formatar(2));
  MostrarCustoTotal();
}
