#include "foundation/geral/opcoes_formulario.h"

#include <array>

#include "foundation/geral/formulario_cadastro.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/perfil.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/componentes.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/getcon.h"

namespace {
const QString kAbrirConsultando = QStringLiteral("AbrirConsultando");
const QString kDescricoes = QStringLiteral("Descricoes");


// Option, its description for the condition dialog, its default.
struct OpcaoFormulario {
  const char* chave;
  const char* descricao;
  const char* padrao;
};
const std::array<OpcaoFormulario, 5> kOpcoes{{
    {"AbrirInserindo", "Abrir Inserindo|Abre o cadastro no modo de Inserção|b", "0"},
    {"ConfirmarAposUltimo", "Confirmar Automático|Confirma a Inserção automaticamente|b", "1"},
    {"InserirAposUltimo", "Insere Automático|Realiza Inserção automaticamente|b", "0"},
    {"AutoEdicao", "Auto Edição|Edita automaticamente|b", "0"},
    {"AbrirConsultando",
     "Abrir Consultando|Abre o cadastro com tela de localizar: 0-Não abre o localizar  1-F5  2-F6  3-F7|a", "0"},
}};

bool Sim(const LeitorOpcao& ler, const char* chave, const char* padrao) {
  return ler(QString::fromUtf8(chave), QString::fromUtf8(padrao)).trimmed() == QLatin1String("1");
}

// A section without "AbrirConsultando" gets the defaults (and the file the
// descriptions, when it lacks them).
void GravarPadroes(TPerfil& ini, const QString& secao) {
  if (ini.ReadSection(secao).contains(kAbrirConsultando, Qt::CaseInsensitive)) return;
  ini.IniciarLote();
  if (!ini.ValueExists(kDescricoes, kAbrirConsultando))
    for (const OpcaoFormulario& o : kOpcoes)
      ini.WriteString(kDescricoes, QString::fromUtf8(o.chave), QString::fromUtf8(o.descricao));
  for (const OpcaoFormulario& o : kOpcoes) ini.WriteString(secao, QString::fromUtf8(o.chave), QString::fromUtf8(o.padrao));
  ini.ConcluirLote();
}
}  // namespace

void AplicarOpcoesFormulario(TForm& form, const LeitorOpcao& ler) {
  Pg.pAbrirInserindo = Sim(ler, "AbrirInserindo", "0");
  Pg.pConfirmarAposUltimo = Sim(ler, "ConfirmarAposUltimo", "1");
  Pg.pInserirAposUltimo = Sim(ler, "InserirAposUltimo", "0");
  Pg.pAbrirConsultando = ler(kAbrirConsultando, QStringLiteral("0"));
  if (TDataSource* dsp = FonteDados(form))
    dsp->AutoEdit = Sim(ler, "AutoEdicao", "0") && PermiteAlterar(ChaveFormulario(&form), false);
}

void ExecutarOpcoesFormulario(TForm& form) {
  const QString secao = SecaoUsuario(form);
  {
    TPerfil ini(kArquivoConfig);
    GravarPadroes(ini, secao);
  }
  {
    tgetCon dialogo;
    dialogo.section = secao;
    dialogo.ShowModal();
  }
  const TPerfil ini(kArquivoConfig);
  AplicarOpcoesFormulario(form, [&](const QString& chave, const QString& padrao) {
    return ini.ReadString(secao, chave, padrao);
  });
}
