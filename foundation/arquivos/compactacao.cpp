#include "foundation/arquivos/compactacao.h"

#include <QDir>
#include <QFileInfo>

#include "foundation/costura.h"
#include "foundation/erros.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/perfil.h"

namespace {
class SemCompactacao : public BibliotecaCompactacao {
public:
  bool Compactar7z(const QString&, const QString&, const QStringList&, const DestinoStatus& p) override {
    return Ausente(p);
  }
  bool Extrair(const QString&, const QString&, const DestinoStatus& p) override { return Ausente(p); }
  bool Testar(const QString&, const DestinoStatus& p) override { return Ausente(p); }
  bool AdicionarZip(const QString&, const QString&) override { return false; }
  bool ExtrairArquivo(const QString&, const QString&, const QString&, const DestinoStatus& p) override {
    return Ausente(p);
  }

private:
  static bool Ausente(const DestinoStatus& p) {
    p.Escrever(QStringLiteral("Nenhuma biblioteca de compactação instalada"), false);
    return false;
  }
};

SemCompactacao semCompactacao;
Costura<BibliotecaCompactacao> costuraCompactacao(semCompactacao);
thread_local bool ultimoTesteComErro = false;
}  // namespace

BibliotecaCompactacao& BibliotecaCompactacaoAtual() { return costuraCompactacao.Atual(); }

BibliotecaCompactacao* InstalarBibliotecaCompactacao(BibliotecaCompactacao* b) {
  return costuraCompactacao.Instalar(b);
}

bool compactar7z(const QString& arquivo, const QString& base, const QStringList& arquivos,
                 const DestinoStatus& progresso) {
  QStringList resolvidos;
  for (const QString& a : arquivos) resolvidos << ResolverCaminho(a);
  return BibliotecaCompactacaoAtual().Compactar7z(ResolverCaminho(arquivo), ResolverCaminho(base), resolvidos,
                                                  progresso);
}

bool extrair7z(const QString& pasta, const QString& arquivo, const DestinoStatus& progresso) {
  return BibliotecaCompactacaoAtual().Extrair(ResolverCaminho(pasta), ResolverCaminho(arquivo), progresso);
}

bool extrairArquivo7z(const QString& pasta, const QString& arquivo, const QString& nome,
                      const DestinoStatus& progresso) {
  return BibliotecaCompactacaoAtual().ExtrairArquivo(ResolverCaminho(pasta), ResolverCaminho(arquivo), nome, progresso);
}

bool testeF7z(const QString& pasta, const QString& arquivo, const DestinoStatus& progresso) {
  const QString caminho = QDir(ResolverCaminho(pasta)).filePath(ResolverCaminho(arquivo));
  ultimoTesteComErro = !BibliotecaCompactacaoAtual().Testar(caminho, progresso);
  return !ultimoTesteComErro;
}

bool verifMen() { return ultimoTesteComErro; }

bool Usar7z() {
  TPerfil config(QStringLiteral("\\ini\\config.ini"), ModoArquivo::Restrito);
  const int usar = config.ReadInteger(QStringLiteral("7z"), QStringLiteral("use7z"), 1);
  // Writing the 1 back only matters when the key is missing.
  if (usar == 1 && !config.ValueExists(QStringLiteral("7z"), QStringLiteral("use7z")))
    config.WriteInteger(QStringLiteral("7z"), QStringLiteral("use7z"), 1);
  return usar == 1;
}

bool AdicionarArquivoZip(const QString& zip, const QString& arquivo) {
  const QString caminho = ResolverCaminho(zip);
  if (!BibliotecaCompactacaoAtual().AdicionarZip(caminho, ResolverCaminho(arquivo)))
    throw EArquivo(QStringLiteral("Não foi possível gravar o arquivo compactado ") + caminho, caminho);
  return true;
}
