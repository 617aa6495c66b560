#include "shell/backup_nomes.h"

#include <QDir>
#include <QFileInfo>

#include "foundation/ini/caminho.h"
#include "foundation/ini/perfil.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"

namespace {
const QString kConfigBackups = QStringLiteral("\\ini\\config.ini");
const QString kSecaoBackups = QStringLiteral("Backups");
const QString kChaveCaminho = QStringLiteral("caminho");

QString DataDoNome() { return Relogio::Hoje().toString(QStringLiteral("dd_MM_yyyy")); }

bool ChaveDeCaminho(const QString& chave) {
  if (!chave.startsWith(kChaveCaminho, Qt::CaseInsensitive)) return false;
  bool numero = false;
  chave.mid(kChaveCaminho.size()).toInt(&numero);
  return numero;
}
}  // namespace

namespace Backups {
QString Ler(const QString& chave, const QString& padrao) {
  return TPerfil(kConfigBackups).ReadString(kSecaoBackups, chave, padrao);
}

void Gravar(const QString& chave, const QString& valor) {
  TPerfil(kConfigBackups).WriteString(kSecaoBackups, chave, valor);
}
}  // namespace Backups

QString PastaSemSeparadorFinal(QString pasta) {
  while (pasta.size() > 1 && (pasta.endsWith(u'/') || pasta.endsWith(u'\\'))) pasta.chop(1);
  return pasta;
}

QStringList LerCaminhosBackup() {
  TPerfil ini(kConfigBackups);
  QStringList pastas;
  for (int i = 0; ini.ValueExists(kSecaoBackups, kChaveCaminho + QString::number(i)); ++i)
    pastas << ini.ReadString(kSecaoBackups, kChaveCaminho + QString::number(i));
  if (pastas.size() == 1 && !QFileInfo(ResolverCaminho(pastas.first())).isDir()) {
    pastas = QStringList{PastaSistema};
    ini.WriteString(kSecaoBackups, kChaveCaminho + QLatin1Char('0'), PastaSistema);
  }
  return pastas;
}

void GravarCaminhosBackup(const QStringList& pastas) {
  TPerfil ini(kConfigBackups);
  ini.IniciarLote();
  for (const QString& chave : ini.ReadSection(kSecaoBackups))
    if (ChaveDeCaminho(chave)) ini.DeleteKey(kSecaoBackups, chave);
  for (int i = 0; i < pastas.size(); ++i) ini.WriteString(kSecaoBackups, kChaveCaminho + QString::number(i), pastas[i]);
  ini.ConcluirLote();
}

QString gerarNomeArquivoBackup(const QString& pasta) {
  TPerfil ini(kConfigBackups);
  QString base = ini.ReadString(kSecaoBackups, QStringLiteral("nomePadrao"));
  if (base.isEmpty()) {
    base = QStringLiteral("backup_Norvel");
    ini.WriteString(kSecaoBackups, QStringLiteral("nomePadrao"), base);
  }
  const QString raiz = base + u'_' + DataDoNome();
  const QDir dir(ResolverCaminho(pasta));
  QString nome = raiz + QStringLiteral(".7z");
  for (int k = 1; dir.exists(nome); ++k) nome = raiz + u'_' + QString::number(k) + QStringLiteral(".7z");
  return nome;
}

QString CaminhoArquivoBackup(const QString& pasta) {
  if (pasta.trimmed().isEmpty()) return {};
  return pasta + u'/' + gerarNomeArquivoBackup(pasta);
}

QString gerarPastaTemp(const QString& base) {
  const QDir dir(ResolverCaminho(base));
  QString nome = QStringLiteral("norvelTmp") + DataDoNome();
  for (int k = 1; dir.exists(nome); ++k) nome += u'_' + QString::number(k);
  return nome;
}

QString NomeFtpDiario() {
  QString nome = RegCli.Cadastro[EmpresaAtual].controle + u'_';
  if (!NomeFilial.isEmpty()) nome += NomeFilial + u'_';
  return nome + DataDoNome() + QStringLiteral(".7z");
}

QString AtualizarListaDiretorios(const QString& armazenada, bool comDoc, const QString& lista) {
  if (armazenada.isEmpty()) return lista;
  QStringList partes = armazenada.split(u';');
  const bool temDoc = partes.contains(QStringLiteral("doc"), Qt::CaseInsensitive);
  if (comDoc && !temDoc) return armazenada + QStringLiteral(";doc");
  if (!comDoc && temDoc) partes.removeIf([](const QString& p) { return p.compare(QLatin1String("doc"), Qt::CaseInsensitive) == 0; });
  return partes.join(u';');
}
