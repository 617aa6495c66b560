#include "foundation/geral/preparar_formulario.h"

#include <QAction>

#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/formulario_cadastro.h"
#include "foundation/geral/ligacao_formulario.h"
#include "foundation/geral/menu_padrao.h"
#include "foundation/geral/opcoes_formulario.h"
#include "foundation/geral/preparar_partes.h"
#include "foundation/ini/ini.h"
#include "foundation/ui/componentes.h"
#include "foundation/ui/form.h"
#include "foundation/ui/menu.h"

namespace {
std::function<void(QWidget&)>& EdicaoLayout() {
  static std::function<void(QWidget&)> ligar;
  return ligar;
}

// Widgets get the layout editor; Opes1 and Avanado1 their commands.
void LigarComandos(TForm& form) {
  for (QObject* c : Componentes(&form)) {
    if (auto* w = qobject_cast<QWidget*>(c); w && EdicaoLayout()) EdicaoLayout()(*w);
    const QString nome = c->objectName().toUpper();
    if (nome == QLatin1String("OPES1")) {
      if (QAction* a = AcaoDoItem(c)) SubstituirClique(a, [f = &form] { ExecutarOpcoesFormulario(*f); });
    } else if (nome == QLatin1String("AVANADO1")) {
      if (QAction* a = AcaoDoItem(c)) LigarRelatorioAvancado(form, a);
    }
  }
}
}  // namespace

void InstalarEdicaoLayout(std::function<void(QWidget&)> ligar) { EdicaoLayout() = std::move(ligar); }

void PrepararFormulario(TForm& form) {
  LigarPropriedades(form);
  const QString secao = SecaoUsuario(form);
  {
    const TIni config(kArquivoConfig);
    const TIni dicionario(QStringLiteral("\\ini\\tabelas.ini"));
    const QString tabela = TabelaFormulario(form);
    if (FonteDados(form))
      AplicarOpcoesFormulario(form, [&](const QString& chave, const QString& padrao) {
        return config.ReadString(secao, chave, padrao);
      });
    LigarDadosFormulario(form);
    AbrirDadosFormulario(form, tabela, dicionario);
    ConferirCamposLigados(form);
    RestaurarRegistro(form, config, secao);
    MontarMenuPadrao(form, tabela, dicionario);
    LigarComandos(form);
    RestaurarEstadoComponentes(form, config, secao);
  }
  AtenderPedidoDaBusca(form);
}
