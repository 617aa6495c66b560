#include "foundation/geral/estado_formulario.h"

#include <QAction>
#include <QSet>

#include "foundation/componente.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/estado_componentes.h"
#include "foundation/geral/formulario_cadastro.h"
#include "foundation/geral/menu_padrao.h"
#include "foundation/geral/preparar_partes.h"
#include "foundation/ini/ini.h"
#include "foundation/ini/perfil.h"
#include "foundation/ui/componentes.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dica.h"
#include "foundation/ui/form.h"
#include "foundation/ui/menu.h"

namespace {
bool Editando(const TDataSet* ds) {
  return ds->Editando();
}

void PostarTabelas(TForm& form) {
  for (QObject* c : Componentes(&form))
    if (auto* t = qobject_cast<Tabela*>(c); t && Editando(t)) t->Post();
}

void SalvarRegistro(TForm& form, TPerfil& ini, const QString& secao) {
  const TDataSource* dsp = FonteDados(form);
  const TDataSet* ds = dsp ? dsp->DataSet() : nullptr;
  if (!ds) return;
  if (const TField* cod = ds->FindField(QStringLiteral("cod")))
    ini.WriteString(secao, QStringLiteral("p.CodigoAtual"), cod->AsString());
  if (ds->TipoDataSet() == TDataSet::Tipo::Tabela)
    ini.WriteString(secao, QStringLiteral("p.IndexFieldNames"), ds->IndexFieldNames());
}

void SalvarComponentes(TForm& form, TPerfil& ini, const QString& secao) {
  for (QObject* c : Componentes(&form)) {
    QString valor;
    if (Tag(c) == 1 && EstadoComponente(c, valor)) ini.WriteString(secao, c->objectName(), valor);
  }
}

// The keys of the section, as TIni reads them (names without regard to case).
QSet<QString> Chaves(const TIni& config, const QString& secao) {
  QSet<QString> r;
  for (const QString& k : config.ReadSection(secao)) r.insert(k.toLower());
  return r;
}
}  // namespace

void SalvarEstadoFormulario(TForm& form, TCloseAction& acao) {
  DefinirTratadorDica({});
  const QString secao = SecaoUsuario(form);
  TPerfil ini(kArquivoConfig);
  ini.IniciarLote();
  if (form.Name().toUpper().startsWith(QLatin1String("CAD"))) {
    PostarTabelas(form);
    DevolverValorABusca(form);
    SalvarRegistro(form, ini, secao);
  }
  SalvarComponentes(form, ini, secao);
  ini.ConcluirLote();
  acao = TCloseAction::caFree;
}

void RestaurarEstadoComponentes(TForm& form, const TIni& config, const QString& secao) {
  const QSet<QString> chaves = Chaves(config, secao);
  QStringList aparadas;
  for (QObject* c : Componentes(&form)) {
    if (Tag(c) != 1 || c->objectName().isEmpty()) continue;
    std::optional<QString> salvo;
    if (chaves.contains(c->objectName().toLower())) salvo = config.ReadString(secao, c->objectName());
    switch (RestaurarEstadoComponente(c, salvo)) {
      case EstadoRestaurado::Aparado:
        aparadas << c->objectName();
        break;
      case EstadoRestaurado::ItemMarcado:
        ExecutarOrdem(AcaoDoItem(c));
        break;
      default:
        break;
    }
  }
  if (aparadas.isEmpty()) return;
  TPerfil ini(kArquivoConfig);
  for (const QString& chave : aparadas) ini.DeleteKey(secao, chave);
}

void RestaurarEstadoDialogo(TForm& form) {
  const TIni config(kArquivoConfig);
  RestaurarEstadoComponentes(form, config, SecaoUsuario(form));
}

void SalvarEstadoDialogo(TForm& form) {
  TPerfil ini(kArquivoConfig);
  SalvarComponentes(form, ini, SecaoUsuario(form));
}
