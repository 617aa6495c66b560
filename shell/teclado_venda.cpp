#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include "foundation/erros.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/cp1252.h"
#include "foundation/mensagem.h"
#include "shell/utilitarios_menu.h"

namespace {

// The file's "key=references" lines, as the item-entry dialog reads them.
// A missing file starts empty and is created at the end.
QStringList LerLinhasTeclado(const QString& caminho) {
  QFile f(caminho);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QString texto = Cp1252::Decodificar(f.readAll());
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QStringList linhas = texto.split(QLatin1Char('\n'));
  if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
  return linhas;
}

void GravarLinhasTeclado(const QString& caminho, const QStringList& linhas) {
  QSaveFile f(caminho);
  QByteArray bytes;
  for (const QString& l : linhas) bytes += Cp1252::CodificarSubstituindo(l) + "\r\n";
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
    throw EArquivo(QStringLiteral("Não foi possível gravar o arquivo"), caminho);
}

int LinhaDaTecla(const QStringList& linhas, const QString& tecla) {
  for (int i = 0; i < linhas.size(); ++i)
    if (linhas[i].section(QLatin1Char('='), 0, 0).compare(tecla, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// One key: false when the person cancelled.
bool ConfigurarUmaTecla(QStringList& linhas) {
  int codigo = 0;
  QString tecla;
  PerguntarValor(QStringLiteral("Digite a tecla e pressione ENTER"), QStringLiteral("Tecla"), QString(), 0, codigo, tecla);
  if (codigo != 1) return false;
  if (tecla.isEmpty()) return true;
  const QString nome = QString::number(tecla.left(1).toUpper().at(0).unicode());
  const int linha = LinhaDaTecla(linhas, nome);
  const QString atual = linha < 0 ? QString() : linhas[linha].section(QLatin1Char('='), 1);
  QString referencias;
  PerguntarValor(QStringLiteral("Informe as referências para essa tecla"), QStringLiteral("Referências"), atual, 0, codigo,
                 referencias);
  if (codigo != 1) return false;
  const QString nova = nome + QLatin1Char('=') + referencias;
  if (linha < 0)
    linhas.append(nova);
  else
    linhas[linha] = nova;
  return true;
}

}  // namespace

void ConfigurarTeclado1Click() {
  const int dia = ExibirMensagemBotoes(QStringLiteral("Configurar teclado"), QStringLiteral("Deseja configurar qual dia?"),
                                       2, {1, 3, 2},
                                       {QStringLiteral("Seg a Sex"), QStringLiteral("Sábado"), QStringLiteral("Cancelar")});
  if (dia != 1 && dia != 3) return;
  const QString caminho =
      ResolverCaminho(dia == 3 ? QStringLiteral("\\ini\\TecInsPro-sab.ini") : QStringLiteral("\\ini\\TecInsPro.ini"));
  QStringList linhas = LerLinhasTeclado(caminho);
  while (ConfigurarUmaTecla(linhas)) {
  }
  GravarLinhasTeclado(caminho, linhas);
}
