#include "nfe/services/ini_texto.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "foundation/erros.h"
#include "foundation/ini/armazem_ini.h"

namespace {
QString TextoDoIni(const QString& textoOuArquivo) {
  if (textoOuArquivo.contains(u'\n') || textoOuArquivo.trimmed().isEmpty()) return textoOuArquivo;
  const QString caminho = textoOuArquivo.trimmed();
  if (!QFileInfo(caminho).isFile()) return textoOuArquivo;
  QFile arquivo(caminho);
  if (!arquivo.open(QIODevice::ReadOnly))
    throw EArquivo(QStringLiteral("Não foi possível abrir o arquivo %1").arg(caminho), caminho);
  QByteArray dados = arquivo.readAll();
  if (dados.startsWith("\xEF\xBB\xBF")) dados.remove(0, 3);
  return QString::fromUtf8(dados);
}

[[noreturn]] void ErroDataHoraIni(const QString& texto) {
  throw EConvertError(QStringLiteral("'%1' não é uma data e hora válida").arg(texto), texto, ValorEsperado::Data);
}
}  // namespace

TIniTexto::TIniTexto(const QString& textoOuArquivo) : armazem_(std::make_unique<ArmazemIni>(true)) {
  QStringList linhas = TextoDoIni(textoOuArquivo).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
  for (QString& linha : linhas) linha = linha.trimmed();
  armazem_->Carregar(linhas);
}

TIniTexto::~TIniTexto() = default;

QString TIniTexto::ReadString(const QString& secao, const QString& chave, const QString& padrao) const {
  const ArmazemIni::Pos p = armazem_->Procurar(secao, chave);
  return p == armazem_->Fim() ? padrao : p->Valor().trimmed();
}

qint64 TIniTexto::ReadInteger(const QString& secao, const QString& chave, qint64 padrao) const {
  bool ok = false;
  const qint64 valor = ReadString(secao, chave).toLongLong(&ok);
  return ok ? valor : padrao;
}

QDateTime TextoParaDataHora(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.isEmpty() || t == u"0") return {};
  static const QRegularExpression formato(QStringLiteral(
      R"(^(\d{1,4})[-/](\d{1,2})[-/](\d{1,4})(?:[ T]+(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?$)"));
  const QRegularExpressionMatch m = formato.match(t);
  if (!m.hasMatch()) ErroDataHoraIni(texto);
  const bool anoPrimeiro = m.captured(1).size() == 4;
  const int ano = (anoPrimeiro ? m.captured(1) : m.captured(3)).toInt();
  const int dia = (anoPrimeiro ? m.captured(3) : m.captured(1)).toInt();
  const QDate data(ano, m.captured(2).toInt(), dia);
  const QTime hora(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
  if (!data.isValid() || !hora.isValid()) ErroDataHoraIni(texto);
  return QDateTime(data, hora);
}
