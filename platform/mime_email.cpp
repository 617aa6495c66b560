// GMime (GLib) first: its headers use names that Qt's keywords would take.
#include <gmime/gmime.h>

#include "platform/mime_email.h"

#include <QFile>
#include <QFileInfo>
#include <QTimeZone>
#include <mutex>

#include "foundation/erros.h"

namespace {
void IniciarGMime() {
  static std::once_flag iniciado;
  std::call_once(iniciado, [] { g_mime_init(); });
}

// A GObject released on every path.
template <class T>
struct ObjetoGMime {
  explicit ObjetoGMime(T* p) : ptr(p) {}
  ~ObjetoGMime() {
    if (ptr) g_object_unref(ptr);
  }
  ObjetoGMime(const ObjetoGMime&) = delete;
  ObjetoGMime& operator=(const ObjetoGMime&) = delete;
  T* ptr;
};

QByteArray LerAnexo(const QString& caminho) {
  QFile f(caminho);
  if (!f.open(QIODevice::ReadOnly))
    throw EArquivo(QStringLiteral("Não foi possível ler o anexo ") + caminho + QStringLiteral(": ") + f.errorString(),
                   caminho);
  return f.readAll();
}

GMimeObject* ParteAnexo(const QString& caminho) {
  const QByteArray dados = LerAnexo(caminho);
  GMimePart* parte = g_mime_part_new_with_type("application", "octet-stream");
  g_mime_part_set_filename(parte, QFileInfo(caminho).fileName().toUtf8().constData());
  ObjetoGMime<GMimeStream> fluxo(g_mime_stream_mem_new_with_buffer(dados.constData(), static_cast<size_t>(dados.size())));
  ObjetoGMime<GMimeDataWrapper> conteudo(g_mime_data_wrapper_new_with_stream(fluxo.ptr, GMIME_CONTENT_ENCODING_DEFAULT));
  g_mime_part_set_content(parte, conteudo.ptr);
  g_mime_part_set_content_encoding(parte, GMIME_CONTENT_ENCODING_BASE64);
  return GMIME_OBJECT(parte);
}

GMimeObject* CorpoMime(const MensagemEmail& m) {
  GMimeTextPart* texto = g_mime_text_part_new_with_subtype("plain");
  g_mime_text_part_set_text(texto, m.corpo.toUtf8().constData());
  if (m.anexos.isEmpty()) return GMIME_OBJECT(texto);
  GMimeMultipart* misto = g_mime_multipart_new_with_subtype("mixed");
  g_mime_multipart_add(misto, GMIME_OBJECT(texto));
  g_object_unref(texto);
  for (const QString& a : m.anexos) {
    GMimeObject* parte = nullptr;
    try {
      parte = ParteAnexo(a);
    } catch (...) {
      g_object_unref(misto);
      throw;
    }
    g_mime_multipart_add(misto, parte);
    g_object_unref(parte);
  }
  return GMIME_OBJECT(misto);
}

QByteArray Serializar(GMimeObject* objeto) {
  ObjetoGMime<GMimeStream> saida(g_mime_stream_mem_new());
  GMimeFormatOptions* formato = g_mime_format_options_new();
  g_mime_format_options_set_newline_format(formato, GMIME_NEWLINE_FORMAT_DOS);
  g_mime_object_write_to_stream(objeto, formato, saida.ptr);
  g_mime_format_options_free(formato);
  GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(saida.ptr));
  return QByteArray(reinterpret_cast<const char*>(bytes->data), static_cast<qsizetype>(bytes->len));
}

// The message parsed from the bytes; null when they are not a message.
GMimeMessage* Analisar(const QByteArray& bytes) {
  IniciarGMime();
  ObjetoGMime<GMimeStream> fluxo(g_mime_stream_mem_new_with_buffer(bytes.constData(), static_cast<size_t>(bytes.size())));
  ObjetoGMime<GMimeParser> analisador(g_mime_parser_new_with_stream(fluxo.ptr));
  return g_mime_parser_construct_message(analisador.ptr, nullptr);
}

QDateTime DataDe(GMimeMessage* m) {
  GDateTime* data = g_mime_message_get_date(m);
  if (!data) return {};
  const qint64 segundos = g_date_time_to_unix(data);
  const int deslocamento = static_cast<int>(g_date_time_get_utc_offset(data) / G_USEC_PER_SEC);
  return QDateTime::fromSecsSinceEpoch(segundos, QTimeZone(deslocamento));
}

void ColetarAnexo(GMimeObject*, GMimeObject* parte, gpointer dados) {
  if (!GMIME_IS_PART(parte)) return;
  GMimePart* p = GMIME_PART(parte);
  const char* nome = g_mime_part_get_filename(p);
  if (!nome && !g_mime_part_is_attachment(p)) return;
  ObjetoGMime<GMimeStream> saida(g_mime_stream_mem_new());
  if (GMimeDataWrapper* conteudo = g_mime_part_get_content(p)) g_mime_data_wrapper_write_to_stream(conteudo, saida.ptr);
  GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(saida.ptr));
  static_cast<std::vector<AnexoEmail>*>(dados)->push_back(
      {nome ? QString::fromUtf8(nome) : QString(),
       QByteArray(reinterpret_cast<const char*>(bytes->data), static_cast<qsizetype>(bytes->len))});
}
}  // namespace

QByteArray ComporMensagem(const MensagemEmail& m) {
  IniciarGMime();
  ObjetoGMime<GMimeMessage> mensagem(g_mime_message_new(TRUE));
  const QByteArray remetente = m.enderecoRemetente.toUtf8();
  g_mime_message_add_mailbox(mensagem.ptr, GMIME_ADDRESS_TYPE_FROM, m.nomeRemetente.toUtf8().constData(),
                             remetente.constData());
  g_mime_message_add_mailbox(mensagem.ptr, GMIME_ADDRESS_TYPE_REPLY_TO, nullptr, remetente.constData());
  for (const QString& d : m.destinatarios)
    g_mime_message_add_mailbox(mensagem.ptr, GMIME_ADDRESS_TYPE_TO, nullptr, d.toUtf8().constData());
  g_mime_message_set_subject(mensagem.ptr, m.assunto.toUtf8().constData(), "utf-8");
  GDateTime* agora = g_date_time_new_now_local();
  g_mime_message_set_date(mensagem.ptr, agora);
  g_date_time_unref(agora);
  const QByteArray dominio = m.enderecoRemetente.section(u'@', 1).toUtf8();
  char* id = g_mime_utils_generate_message_id(dominio.isEmpty() ? "localhost" : dominio.constData());
  g_mime_message_set_message_id(mensagem.ptr, id);
  g_free(id);
  ObjetoGMime<GMimeObject> corpo(CorpoMime(m));
  g_mime_message_set_mime_part(mensagem.ptr, corpo.ptr);
  return Serializar(GMIME_OBJECT(mensagem.ptr));
}

CabecalhoEmail LerCabecalho(const QByteArray& bytes) {
  ObjetoGMime<GMimeMessage> m(Analisar(bytes));
  if (!m.ptr) return {};
  const char* assunto = g_mime_message_get_subject(m.ptr);
  return {assunto ? QString::fromUtf8(assunto) : QString(), DataDe(m.ptr)};
}

std::vector<AnexoEmail> LerAnexos(const QByteArray& bytes) {
  std::vector<AnexoEmail> anexos;
  ObjetoGMime<GMimeMessage> m(Analisar(bytes));
  if (m.ptr) g_mime_message_foreach(m.ptr, ColetarAnexo, &anexos);
  return anexos;
}
