#include "platform/compactador_libarchive.h"

#include <archive.h>
#include <archive_entry.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>

namespace {
constexpr qint64 kBlocoArquivo = 64 * 1024;

struct FecharLeituraArquivo {
  void operator()(archive* a) const { archive_read_free(a); }
};
struct FecharEscritaArquivo {
  void operator()(archive* a) const { archive_write_free(a); }
};
struct LiberarEntradaArquivo {
  void operator()(archive_entry* e) const { archive_entry_free(e); }
};
using LeituraArquivo = std::unique_ptr<archive, FecharLeituraArquivo>;
using EscritaArquivo = std::unique_ptr<archive, FecharEscritaArquivo>;
using EntradaArquivo = std::unique_ptr<archive_entry, LiberarEntradaArquivo>;

QString ErroLibarchive(archive* a) {
  const char* texto = archive_error_string(a);
  return texto ? QString::fromUtf8(texto) : QStringLiteral("erro desconhecido");
}

// A reader of 7z and zip archives opened on the file; null (and the reason
// on the destination) when it cannot be opened.
LeituraArquivo AbrirLeitura(const QString& arquivo, const DestinoStatus& progresso) {
  LeituraArquivo a(archive_read_new());
  archive_read_support_format_7zip(a.get());
  archive_read_support_format_zip(a.get());
  archive_read_support_filter_all(a.get());
  if (archive_read_open_filename(a.get(), QFile::encodeName(arquivo).constData(), 10240) != ARCHIVE_OK) {
    progresso.Escrever(QStringLiteral("Erro abrindo ") + arquivo + QStringLiteral(": ") + ErroLibarchive(a.get()), false);
    return nullptr;
  }
  return a;
}

// A writer in the format ("7zip", "zip") with its options, opened on the
// temporary file's descriptor.
EscritaArquivo AbrirEscrita(QSaveFile& destino, const char* formato, const char* opcoes) {
  EscritaArquivo a(archive_write_new());
  if (archive_write_set_format_by_name(a.get(), formato) != ARCHIVE_OK ||
      archive_write_set_options(a.get(), opcoes) != ARCHIVE_OK ||
      archive_write_open_fd(a.get(), static_cast<int>(destino.handle())) != ARCHIVE_OK)
    return nullptr;
  return a;
}

EntradaArquivo EntradaDeArquivo(const QString& nome, const QFileInfo& info) {
  EntradaArquivo e(archive_entry_new());
  archive_entry_set_pathname_utf8(e.get(), nome.toUtf8().constData());
  archive_entry_set_filetype(e.get(), AE_IFREG);
  archive_entry_set_perm(e.get(), 0644);
  archive_entry_set_size(e.get(), info.size());
  archive_entry_set_mtime(e.get(), info.lastModified().toSecsSinceEpoch(), 0);
  return e;
}

bool GravarDadosArquivo(archive* a, const QByteArray& dados) {
  return dados.isEmpty() || archive_write_data(a, dados.constData(), static_cast<size_t>(dados.size())) == dados.size();
}

// Writes the file as one entry named nome.
bool GravarEntradaArquivo(archive* a, const QString& caminho, const QString& nome) {
  QFile f(caminho);
  const QFileInfo info(caminho);
  if (!f.open(QIODevice::ReadOnly)) return false;
  EntradaArquivo e = EntradaDeArquivo(nome, info);
  if (archive_write_header(a, e.get()) != ARCHIVE_OK) return false;
  while (!f.atEnd()) {
    const QByteArray bloco = f.read(kBlocoArquivo);
    if (f.error() != QFileDevice::NoError || !GravarDadosArquivo(a, bloco)) return false;
  }
  return true;
}

// Copies the current entry of the reader (header and data) to the writer.
bool CopiarEntrada(archive* leitura, archive_entry* entrada, archive* escrita) {
  if (archive_write_header(escrita, entrada) != ARCHIVE_OK) return false;
  char bloco[16384];
  la_ssize_t n;
  while ((n = archive_read_data(leitura, bloco, sizeof bloco)) > 0)
    if (archive_write_data(escrita, bloco, static_cast<size_t>(n)) != n) return false;
  return n == 0;
}

// Reads the current entry's data to its end; false on a damaged entry.
bool LerAteOFim(archive* a) {
  char bloco[16384];
  la_ssize_t n;
  while ((n = archive_read_data(a, bloco, sizeof bloco)) > 0) {
  }
  return n == 0;
}

// The stored name: the path relative to base, or the bare name for a file
// outside it.
QString NomeNoArquivo(const QString& base, const QString& arquivo) {
  const QString relativo = QDir(base).relativeFilePath(arquivo);
  return relativo.startsWith(QLatin1String("../")) || QDir::isAbsolutePath(relativo) ? QFileInfo(arquivo).fileName()
                                                                                      : relativo;
}

// Where an entry named nome lands under pasta; empty when the name is
// absolute or climbs out of it.
QString DentroDaPasta(const QString& pasta, const QString& nome) {
  const QString raiz = QDir::cleanPath(QDir(pasta).absolutePath());
  const QString alvo = QDir::cleanPath(raiz + u'/' + nome);
  if (QDir::isAbsolutePath(nome) || !alvo.startsWith(raiz + u'/')) return {};
  return alvo;
}

// Old entries of the zip other than nome, copied to the writer.
bool CopiarEntradasZip(const QString& zip, const QString& nome, archive* escrita) {
  if (!QFileInfo::exists(zip)) return true;
  LeituraArquivo leitura = AbrirLeitura(zip, {});
  if (!leitura) return false;
  archive_entry* e = nullptr;
  int r;
  while ((r = archive_read_next_header(leitura.get(), &e)) == ARCHIVE_OK) {
    if (QString::fromUtf8(archive_entry_pathname_utf8(e)) == nome) continue;
    if (!CopiarEntrada(leitura.get(), e, escrita)) return false;
  }
  return r == ARCHIVE_EOF;
}
}  // namespace

bool CompactadorLibarchive::Compactar7z(const QString& arquivo, const QString& base, const QStringList& arquivos,
                                        const DestinoStatus& progresso) {
  QSaveFile destino(arquivo);
  if (!destino.open(QIODevice::WriteOnly)) {
    progresso.Escrever(QStringLiteral("Erro criando ") + arquivo + QStringLiteral(": ") + destino.errorString(), false);
    return false;
  }
  EscritaArquivo a = AbrirEscrita(destino, "7zip", "7zip:compression=lzma2");
  if (!a) return false;
  for (const QString& f : arquivos) {
    const QString nome = NomeNoArquivo(base, f);
    progresso.Escrever(QStringLiteral("Compactando: ") + nome, false);
    if (!GravarEntradaArquivo(a.get(), f, nome)) {
      progresso.Escrever(QStringLiteral("Erro compactando ") + f + QStringLiteral(": ") + ErroLibarchive(a.get()), false);
      return false;
    }
  }
  if (archive_write_close(a.get()) != ARCHIVE_OK) return false;
  return destino.commit();
}

bool CompactadorLibarchive::Extrair(const QString& pasta, const QString& arquivo, const DestinoStatus& progresso) {
  LeituraArquivo leitura = AbrirLeitura(arquivo, progresso);
  if (!leitura || !QDir().mkpath(pasta)) return false;
  EscritaArquivo disco(archive_write_disk_new());
  archive_write_disk_set_options(disco.get(), ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_SECURE_NODOTDOT |
                                                  ARCHIVE_EXTRACT_SECURE_SYMLINKS);
  archive_entry* e = nullptr;
  int r;
  while ((r = archive_read_next_header(leitura.get(), &e)) == ARCHIVE_OK) {
    const QString nome = QString::fromUtf8(archive_entry_pathname_utf8(e));
    progresso.Escrever(QStringLiteral("Extraindo: ") + nome, false);
    const QString alvo = DentroDaPasta(pasta, nome);
    if (alvo.isEmpty()) {
      progresso.Escrever(QStringLiteral("Erro: nome recusado no arquivo compactado: ") + nome, false);
      return false;
    }
    archive_entry_set_pathname_utf8(e, alvo.toUtf8().constData());
    if (!CopiarEntrada(leitura.get(), e, disco.get())) {
      progresso.Escrever(QStringLiteral("Erro extraindo ") + nome + QStringLiteral(": ") + ErroLibarchive(disco.get()), false);
      return false;
    }
  }
  return r == ARCHIVE_EOF && archive_write_close(disco.get()) == ARCHIVE_OK;
}

bool CompactadorLibarchive::ExtrairArquivo(const QString& pasta, const QString& arquivo, const QString& nome,
                                           const DestinoStatus& progresso) {
  LeituraArquivo leitura = AbrirLeitura(arquivo, progresso);
  if (!leitura || !QDir().mkpath(pasta)) return false;
  archive_entry* e = nullptr;
  while (archive_read_next_header(leitura.get(), &e) == ARCHIVE_OK) {
    const QString entrada = QString::fromUtf8(archive_entry_pathname_utf8(e));
    if (QFileInfo(entrada).fileName().compare(nome, Qt::CaseInsensitive) != 0 ||
        archive_entry_filetype(e) != AE_IFREG) {
      archive_read_data_skip(leitura.get());
      continue;
    }
    progresso.Escrever(QStringLiteral("Extraindo: ") + entrada, false);
    EscritaArquivo disco(archive_write_disk_new());
    // The entry keeps its own date: callers judge how old the file is.
    archive_write_disk_set_options(disco.get(),
                                   ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_SECURE_NODOTDOT | ARCHIVE_EXTRACT_SECURE_SYMLINKS);
    archive_entry_set_pathname_utf8(e, QDir(pasta).filePath(nome).toUtf8().constData());
    if (!CopiarEntrada(leitura.get(), e, disco.get())) {
      progresso.Escrever(QStringLiteral("Erro extraindo ") + entrada + QStringLiteral(": ") + ErroLibarchive(disco.get()), false);
      return false;
    }
    return archive_write_close(disco.get()) == ARCHIVE_OK;
  }
  return false;
}

bool CompactadorLibarchive::Testar(const QString& arquivo, const DestinoStatus& progresso) {
  LeituraArquivo leitura = AbrirLeitura(arquivo, progresso);
  if (!leitura) return false;
  archive_entry* e = nullptr;
  int r;
  while ((r = archive_read_next_header(leitura.get(), &e)) == ARCHIVE_OK) {
    const QString nome = QString::fromUtf8(archive_entry_pathname_utf8(e));
    if (!LerAteOFim(leitura.get())) {
      progresso.Escrever(QStringLiteral("Erro: ") + nome + QStringLiteral(": ") + ErroLibarchive(leitura.get()), false);
      return false;
    }
    progresso.Escrever(QStringLiteral("Testando: ") + nome, false);
  }
  if (r != ARCHIVE_EOF) progresso.Escrever(QStringLiteral("Erro: ") + ErroLibarchive(leitura.get()), false);
  return r == ARCHIVE_EOF;
}

bool CompactadorLibarchive::AdicionarZip(const QString& zip, const QString& arquivo) {
  const QString nome = QFileInfo(arquivo).fileName();
  QSaveFile destino(zip);
  if (!destino.open(QIODevice::WriteOnly)) return false;
  EscritaArquivo a = AbrirEscrita(destino, "zip", "zip:compression=deflate");
  if (!a || !CopiarEntradasZip(zip, nome, a.get()) || !GravarEntradaArquivo(a.get(), arquivo, nome)) return false;
  return archive_write_close(a.get()) == ARCHIVE_OK && destino.commit();
}

void InstalarCompactadorLibarchive() {
  static CompactadorLibarchive compactador;
  InstalarBibliotecaCompactacao(&compactador);
}
