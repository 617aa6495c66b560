#include "production/planning/painel_filtro_requisicao.h"

#include <QCheckBox>
#include <QIntValidator>
#include <QLineEdit>

#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/objeto_pesquisa.h"
#include "foundation/geral/validacao_datas.h"
#include "foundation/datas/datas.h"
#include "reports/engine/rsof1.h"
#include "ui_painel_filtro_requisicao.h"

PainelFiltroRequisicao::PainelFiltroRequisicao(QWidget* pai) : QGroupBox(pai) {
  Ui::PainelFiltroRequisicao ui;
  ui.setupUi(this);
  eCodSecMer = ui.eCodSecMer, eSecMer = ui.eSecMer, eCodSubSecMer = ui.eCodSubSecMer, eSubSecMer = ui.eSubSecMer;
  eCodMer = ui.eCodMer, eMer = ui.eMer, eCodMar = ui.eCodMar, eMar = ui.eMar;
  MarcarCaixaDeReferencia(eCodMer);
  eCodCenCus = ui.eCodCenCus, eCenCus = ui.eCenCus, eCodCat = ui.eCodCat, eCat = ui.eCat;
  eDatIni = ui.eDatIni, eDatFin = ui.eDatFin, cbEnt = ui.cbEnt, cbSai = ui.cbSai;
  // A code is a number: the field takes nothing else, so no typed text
  // reaches the query.
  for (QLineEdit* e : {eCodSecMer, eCodSubSecMer, eCodMar, eCodCenCus, eCodCat})
    e->setValidator(new QIntValidator(0, 999999999, e));
  LigarDescricaoCodigo(eCodSecMer, eSecMer, "secmer", "cod", "secmer");
  LigarDescricaoCodigo(eCodSubSecMer, eSubSecMer, "subsecmer", "cod", "subsecmer");
  LigarDescricaoCodigo(eCodMer, eMer, "mercador", "codbar", "mer");
  LigarDescricaoCodigo(eCodMar, eMar, "marca", "cod", "mar");
  LigarDescricaoCodigo(eCodCenCus, eCenCus, "cencus", "cod", "cencus");
  LigarDescricaoCodigo(eCodCat, eCat, "categori", "cod", "cat");
}

void LigarDescricaoCodigo(QLineEdit* codigo, QLineEdit* descricao, const char* tabela, const char* chave,
                          const char* campo) {
  QObject::connect(codigo, &QLineEdit::textChanged, descricao, [=] {
    PreencherPorCodigo(QString::fromLatin1(tabela), {QString::fromLatin1(chave)}, {descricao},
                       {QString::fromLatin1(campo)}, {codigo->text().trimmed()});
  });
}

CondicoesRequisicao PainelFiltroRequisicao::Condicoes() {
  CondicoesRequisicao c;
  const auto numero = [&c](QLineEdit* e, const char* linha) {
    const QString t = e->text().trimmed();
    if (!t.isEmpty()) c.Valor(QString::fromLatin1(linha), t.toLongLong());
  };
  numero(eCodSecMer, "and codsecmer=%1");
  numero(eCodSubSecMer, "and codSubSecMer=%1");
  if (!eCodMer->text().trimmed().isEmpty()) c.Valor(QStringLiteral("and mercador.codbar=%1"), eCodMer->text().trimmed());
  numero(eCodMar, "and mercador.codmar=%1");
  numero(eCodCenCus, "and ReqMat.CodCenCus=%1");
  numero(eCodCat, "and ReqMat.codCat=%1");
  // A start left blank (only the mask's separators) is no date filter.
  const bool semInicio = QString(eDatIni->text()).remove(u'/').trimmed().isEmpty();
  if (!semInicio && ValidarIntervaloDatas(eDatIni, eDatFin, true)) {
    const auto data = [](QLineEdit* e) { return QDate::fromString(e->text(), QStringLiteral("dd/MM/yyyy")); };
    c.Valor(QStringLiteral("and ReqMat.dat>=%1::date"), data(eDatIni));
    c.Valor(QStringLiteral("and ReqMat.dat<=%1::date"), data(eDatFin));
  }
  if (cbEnt->isChecked() || cbSai->isChecked()) {
    c.Linha(QStringLiteral("and ("));
    if (cbEnt->isChecked()) c.Linha(QStringLiteral("ReqMat.EntSai = 'E'"));
    if (cbEnt->isChecked() && cbSai->isChecked()) c.Linha(QStringLiteral("or"));
    if (cbSai->isChecked()) c.Linha(QStringLiteral("ReqMat.EntSai = 'S'"));
    c.Linha(QStringLiteral(")"));
  }
  return c;
}

bool PainelFiltroRequisicao::DataInicialValida() const { return ValidarData(eDatIni->text()); }

void PainelFiltroRequisicao::ImprimirFiltros(tRelSof1& r, bool situacao) const {
  int& linha = r.texto.LinhaAtualTexto;
  const std::pair<const char*, std::pair<QLineEdit*, QLineEdit*>> filtros[] = {
      {"Seção Merc.: ", {eCodSecMer, eSecMer}},       {"Sub Seção..: ", {eCodSubSecMer, eSubSecMer}},
      {"Centro de custo..: ", {eCodCenCus, eCenCus}}, {"Mercadoria.: ", {eCodMer, eMer}},
      {"Marca......: ", {eCodMar, eMar}},             {"Categoria..: ", {eCodCat, eCat}}};
  for (const auto& [legenda, campos] : filtros)
    if (!campos.first->text().trimmed().isEmpty())
      r.ImprimeTexto(1, ++linha,
                     QString::fromUtf8(legenda) + campos.first->text().trimmed() + QStringLiteral(" - ") +
                         campos.second->text());
  if (DataInicialValida())
    r.ImprimeTexto(1, ++linha, QStringLiteral("Data ......: ") + eDatIni->text() + QStringLiteral(" - ") + eDatFin->text());
  if (!situacao) return;
  if (cbEnt->isChecked() && cbSai->isChecked()) {
    r.ImprimeTexto(1, ++linha, QStringLiteral(" "));
    return;
  }
  if (cbEnt->isChecked()) r.ImprimeTexto(1, ++linha, QStringLiteral("Situação.: Entrada"));
  if (cbSai->isChecked()) r.ImprimeTexto(1, ++linha, QStringLiteral("Situação.: Saida"));
}
