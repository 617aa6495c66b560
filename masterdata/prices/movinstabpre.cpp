#include "masterdata/prices/movinstabpre.h"

#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "business/filtro_faixa.h"
#include "business/sql_meu.h"
#include "foundation/ui/teclas_formulario.h"
#include "ui_movinstabpre.h"

namespace {
std::optional<int> CodigoInsTabPre(const QLineEdit* e) {
  bool ok = false;
  const int v = e->text().trimmed().toInt(&ok);
  return ok ? std::optional<int>(v) : std::nullopt;
}

// The name of the code typed, beside it.
void MostrarNomeInsTabPre(QLineEdit* codigo, QLabel* nome, const QString& sql) {
  const std::optional<int> cod = CodigoInsTabPre(codigo);
  const ResultadoPg r = cod ? ExecutarMeu(sql, {*cod}) : ResultadoPg();
  nome->setText(cod && r.Linhas() ? TextoEm(r, 0, 0).trimmed() : QString());
}
}  // namespace

TmovInsTabPre::TmovInsTabPre(QWidget* dono) : TForm(dono) {
  Ui::TmovInsTabPre ui;
  ui.setupUi(this);
  // Made by its caller, not by CriarFormulario: the shared keys given here.
  AnexarTeclasFormulario(*this);
  eRef = ui.eRef;
  eRef->setToolTip(DicaFiltroFaixa());
  eCodSec = ui.eCodSec;
  eCodSubSec = ui.eCodSubSec;
  eCodMar = ui.eCodMar;
  lSec = ui.lSec;
  lSubSec = ui.lSubSec;
  lMar = ui.lMar;
  bOk = ui.bOk;
  bCan = ui.bCan;
  const struct {
    QLineEdit* codigo;
    QLabel* nome;
    const char* sql;
  } codigos[] = {{eCodSec, lSec, "select secmer from secmer where cod = $1"},
                 {eCodSubSec, lSubSec, "select subsecmer from subsecmer where cod = $1"},
                 {eCodMar, lMar, "select mar from marca where cod = $1"}};
  for (const auto& c : codigos) {
    c.codigo->setValidator(new QIntValidator(0, 999999999, c.codigo));
    const QString sql = QString::fromLatin1(c.sql);
    QLineEdit* codigo = c.codigo;
    QLabel* nome = c.nome;
    connect(codigo, &QLineEdit::textChanged, this, [codigo, nome, sql] { MostrarNomeInsTabPre(codigo, nome, sql); });
  }
  connect(bOk, &QPushButton::clicked, this, [this] { FecharComResultado(*this, mrOk); });
  connect(bCan, &QPushButton::clicked, this, [this] { FecharComResultado(*this, mrCancel); });
}

FiltroProdutosTabela TmovInsTabPre::Filtro() const {
  FiltroProdutosTabela f;
  f.referencias = eRef->text().trimmed();
  f.codSecMer = CodigoInsTabPre(eCodSec);
  f.codSubSecMer = CodigoInsTabPre(eCodSubSec);
  f.codMar = CodigoInsTabPre(eCodMar);
  return f;
}
