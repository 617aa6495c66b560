#include "foundation/geral/bibliotecas_relatorio.h"

#include <QFileInfo>
#include <QLibrary>
#include <QRegularExpression>

#include "foundation/geral/log_erros.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/perfil.h"
#include "foundation/mensagem.h"

namespace {
const QString ArquivoConfigPlugins = QStringLiteral("\\ini\\config.ini");
const QString SecaoPluginsRelatorio = QStringLiteral("PluginsRelatorio");

bool NomeBibliotecaValido(const QString& biblioteca) {
  static const QRegularExpression padrao(QStringLiteral("^[A-Za-z0-9]+$"));
  return padrao.match(biblioteca).hasMatch();
}

bool BibliotecaNaConfiguracao(const QString& biblioteca) {
  return TPerfil(ArquivoConfigPlugins).ValueExists(SecaoPluginsRelatorio, biblioteca);
}
}  // namespace

std::optional<ItemRelatorioPlugin> LerItemRelatorioPlugin(const QString& nomeItem) {
  const qsizetype separador = nomeItem.lastIndexOf(u'_');
  if (separador < 2 || !nomeItem.startsWith(u'm')) return std::nullopt;
  return ItemRelatorioPlugin{nomeItem.mid(1, separador - 1), nomeItem.mid(separador + 1)};
}

bool BibliotecaRelatorioListada(const QString& biblioteca) {
  return NomeBibliotecaValido(biblioteca) && BibliotecaNaConfiguracao(biblioteca);
}

bool BibliotecaRelatorioPermitida(const QString& biblioteca) {
  if (!NomeBibliotecaValido(biblioteca)) {
    RegistrarErroNaoReconhecido(QStringLiteral("Biblioteca de relatórios recusada (nome inválido): ") + biblioteca);
    return false;
  }
  if (!BibliotecaNaConfiguracao(biblioteca)) {
    RegistrarErroNaoReconhecido(QStringLiteral("Biblioteca de relatórios recusada (fora de ") + SecaoPluginsRelatorio +
                                QStringLiteral("): ") + biblioteca);
    return false;
  }
  return true;
}

std::unique_ptr<QLibrary> CarregarBibliotecaRelatorio(const QString& biblioteca) {
  const QString arquivo = ResolverCaminho(QStringLiteral("\\lib") + biblioteca + QStringLiteral(".so"));
  if (!QFileInfo(arquivo).isFile()) return nullptr;
  auto lib = std::make_unique<QLibrary>(arquivo);
  if (!lib->load()) return nullptr;
  return lib;
}

void ExecutarRelatorioPlugin(const QString& nomeItem) {
  const std::optional<ItemRelatorioPlugin> item = LerItemRelatorioPlugin(nomeItem);
  if (!item || !BibliotecaRelatorioPermitida(item->biblioteca)) return;
  if (!VerificarAcesso(item->funcao.mid(3))) return;
  const std::unique_ptr<QLibrary> lib = CarregarBibliotecaRelatorio(item->biblioteca);
  if (!lib) {
    ExibirMensagem(QStringLiteral("Erro ao Abrir Relatório"),
                   QStringLiteral("Arquivo ") + item->biblioteca + QStringLiteral(".dll não pôde ser acessado"), 1, 1);
    return;
  }
  using Procedimento = void (*)();
  if (auto procedimento = reinterpret_cast<Procedimento>(lib->resolve(item->funcao.toUtf8().constData())))
    procedimento();
  lib->unload();
}
