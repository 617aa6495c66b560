// The accessories tab of TMovComMer: the product's `MerAce` links.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "business/sql_meu.h"
#include "production/orders/composition/gravacao.h"
#include "production/orders/composition/movcommer.h"
#include "production/orders/composition/painel_edicao.h"

void TMovComMer::PrepararAcessorios() {
  painelAce = std::make_unique<PainelEdicao>(*this, QStringLiteral("Ace"));
  PainelEdicao& p = *painelAce;
  PrepararGrade(p.grade, {"Cód.", "Cód.Acessório", "Cód.Produto", "Produto", "Quant."}, {0, 1, 2, 4});
  p.bAlt->setEnabled(false);
  p.focoInicial = CampoTexto(*this, "eAceAce");
  auto* nome = findChild<QLabel*>("lNomAce");
  // The accessory's name beside its code while it is typed.
  connect(CampoTexto(*this, "eAceAce"), &QLineEdit::textChanged, nome, [nome](const QString& texto) {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select acemer from acemer where cod = $1"), {texto.toInt()});
    nome->setText(r.Linhas() ? TextoEm(r, 0, 0) : QString());
  });
  p.limpar = [this] {
    for (const char* n : {"eAceAce", "eQuaAce", "eOpeAce"}) CampoTexto(*this, n)->clear();
  };
  p.confirmar = [this](bool) {
    if (!AceitarGravacao(*this,
                         composicao::GravarAcessorio(vCodMerPro, CampoTexto(*this, "eAceAce")->text(),
                                                     CampoTexto(*this, "eQuaAce")->text()),
                         QStringLiteral("Ace")))
      return false;
    CarregarAcessorios();
    return true;
  };
  p.excluir = [this](int chave) {
    composicao::ExcluirAcessorio(vCodMerPro, chave);
    CarregarAcessorios();
    CarregarComposicao();
  };
}

void TMovComMer::CarregarAcessorios() {
  QTableWidget* g = painelAce->grade;
  g->setRowCount(0);
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select m.cod, m.codacemer, (select i.codmer from iteacemer i where i.codacemer = m.codacemer"
                     " and i.pad = 1 order by i.cod limit 1), a.acemer, m.qua from merace m"
                     " left join acemer a on a.cod = m.codacemer where m.codmer = $1 order by m.cod"),
      {vCodMerPro});
  for (int i = 0; i < r.Linhas(); ++i)
    AcrescentarLinha(g, InteiroEm(r, i, 0),
                     {TextoEm(r, i, 0), TextoEm(r, i, 1), TextoEm(r, i, 2), TextoEm(r, i, 3),
                      DecimalEm(r, i, 4).Formatar(2, false)});
}
