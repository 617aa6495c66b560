#include "foundation/geral/ligacao_formulario.h"

#include <QLabel>
#include <QMenuBar>
#include <stdexcept>

#include "foundation/db/dataset.h"
#include "foundation/geral/novonavi.h"
#include "foundation/ui/componentes.h"
#include "foundation/ui/datalink.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/menu_principal.h"

namespace {
const char* const kHint = "Hint";
const char* const kFocusControl = "FocusControl";
const char* const kDataSource = "DataSource";
const char* const kDataField = "DataField";
const char* const kDataSet = "DataSet";

QString ValorPropriedade(const QObject& c, const char* propriedade) { return c.property(propriedade).toString(); }

bool TemPropriedade(const QObject& c, const char* propriedade) { return c.property(propriedade).isValid(); }

[[noreturn]] void FalhaLigacao(const QWidget& form, const QObject& componente, const char* propriedade,
                               const QString& motivo) {
  const QString texto = QStringLiteral("Formulário %1: %2.%3 = \"%4\": %5")
                            .arg(form.objectName(), componente.objectName(), QLatin1String(propriedade),
                                 ValorPropriedade(componente, propriedade), motivo);
  throw std::logic_error(texto.toStdString());
}

// The component the property names, of the type it needs.
template <class T>
T* ComponenteReferido(const QWidget& form, const QObject& c, const char* propriedade) {
  const QString nome = ValorPropriedade(c, propriedade);
  QObject* alvo = Componente(&form, nome);
  if (!alvo) FalhaLigacao(form, c, propriedade, QStringLiteral("não há componente com esse nome"));
  auto* tipado = qobject_cast<T*>(alvo);
  if (!tipado) FalhaLigacao(form, c, propriedade, QStringLiteral("o componente não serve a essa propriedade"));
  return tipado;
}

TControleDeCampo* ControleLigado(QObject* c) { return dynamic_cast<TControleDeCampo*>(c); }

void LigarRotulo(const QWidget& form, QObject& c) {
  auto* rotulo = qobject_cast<QLabel*>(&c);
  if (!rotulo) FalhaLigacao(form, c, kFocusControl, QStringLiteral("só um rótulo o tem"));
  rotulo->setBuddy(ComponenteReferido<QWidget>(form, c, kFocusControl));
}

void LigarFonte(const QWidget& form, QObject& c) {
  auto* fonte = ComponenteReferido<TDataSource>(form, c, kDataSource);
  if (TControleDeCampo* controle = ControleLigado(&c)) {
    controle->SetDataSource(fonte);
    if (TemPropriedade(c, kDataField)) controle->SetDataField(ValorPropriedade(c, kDataField));
  } else if (auto* grade = qobject_cast<TDBGrid*>(&c)) {
    grade->SetDataSource(fonte);
  } else {
    FalhaLigacao(form, c, kDataSource, QStringLiteral("o componente não é ligado a dados"));
  }
}

void LigarNavegador(const QWidget& form, QObject& c) {
  auto* navegador = qobject_cast<tNavigatorNew*>(&c);
  if (!navegador) FalhaLigacao(form, c, kDataSet, QStringLiteral("só o navegador o tem"));
  navegador->SetDataSet(ComponenteReferido<TDataSet>(form, c, kDataSet));
}

void LigarComponente(const QWidget& form, QObject& c) {
  if (TemPropriedade(c, kHint) && AcaoDoItem(&c)) DefinirDica(&c, ValorPropriedade(c, kHint));
  if (TemPropriedade(c, kFocusControl)) LigarRotulo(form, c);
  if (TemPropriedade(c, kDataSource))
    LigarFonte(form, c);
  else if (TemPropriedade(c, kDataField))
    FalhaLigacao(form, c, kDataField, QStringLiteral("falta a propriedade DataSource"));
  if (TemPropriedade(c, kDataSet)) LigarNavegador(form, c);
}
}  // namespace

void LigarPropriedades(QWidget& formulario) {
  for (QObject* c : Componentes(&formulario)) LigarComponente(formulario, *c);
  // A layout's own caption ("qt_" name, no component) still takes its
  // buddy, so that its "&" is a mnemonic and not a character shown.
  for (QLabel* l : formulario.findChildren<QLabel*>()) {
    if (!l->objectName().startsWith(QLatin1String("qt_")) || !TemPropriedade(*l, kFocusControl)) continue;
    if (auto* alvo = qobject_cast<QWidget*>(Componente(&formulario, ValorPropriedade(*l, kFocusControl))))
      l->setBuddy(alvo);
  }
  if (Componente<QMenuBar>(&formulario, QStringLiteral("MainMenu1"))) MenuPrincipal(formulario);
  ConferirCamposLigados(formulario);
}

void ConferirCamposLigados(const QWidget& formulario) {
  for (QObject* c : Componentes(&formulario)) {
    TControleDeCampo* controle = TemPropriedade(*c, kDataField) ? ControleLigado(c) : nullptr;
    const TDataSource* fonte = controle ? controle->DataSource() : nullptr;
    const TDataSet* ds = fonte ? fonte->DataSet() : nullptr;
    if (!ds || !ds->Active() || ds->FindField(controle->DataField())) continue;
    FalhaLigacao(formulario, *c, kDataField,
                 QStringLiteral("o conjunto de dados %1 não tem esse campo").arg(ds->objectName()));
  }
}
