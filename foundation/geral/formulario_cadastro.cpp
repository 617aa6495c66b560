#include "foundation/geral/formulario_cadastro.h"

#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/novonavi.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/componentes.h"
#include "foundation/ui/datasource.h"

const QString kArquivoConfig = QStringLiteral("\\ini\\config.ini");

QString SecaoUsuario(const QObject& form) { return form.objectName() + u'.' + Pg.gCodUsuario; }

TDataSource* FonteDados(const QObject& form) { return Componente<TDataSource>(&form, QStringLiteral("dsp")); }

TDataSet* DataSetPrincipal(const QObject& form) {
  if (auto* p = Componente<TDataSet>(&form, QStringLiteral("p"))) return p;
  const TDataSource* dsp = FonteDados(form);
  return dsp ? dsp->DataSet() : nullptr;
}

tNavigatorNew* Navegador(const QObject& form) { return Componente<tNavigatorNew>(&form, QStringLiteral("nav")); }

QString TabelaFormulario(const QObject& form) {
  const TDataSource* dsp = FonteDados(form);
  return dsp ? RetornaNomeTabela(dsp->DataSet()) : QString();
}

QString CampoDaBusca(const QString& campos) {
  const QString primeiro = campos.section(u';', 0, 0);
  const qsizetype ponto = primeiro.indexOf(u'.');
  return ponto < 0 ? primeiro : primeiro.mid(ponto + 1);
}
