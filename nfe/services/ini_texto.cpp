#include "nfe/services/ini_texto.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include "foundation/erros.h"
#include "foundation/ini/armazem_ini.h"

namespace {
QString TrocarEscapesIniTexto(const QString& texto) {
  static const QRegularExpression escape(QStringLiteral(R"(\\x([0-9A-Fa-f]{2}))"));
  QString saida;
  qsizetype inicio = 0;
  for (auto it = escape.globalMatch(texto); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    saida += QStringView(texto).mid(inicio, m.capturedStart() - inicio);
    saida += QChar(m.captured(1).toUShort(nullptr, 16));
    inicio = m.capturedEnd();
  }
  saida += QStringView(texto).mid(inicio);
  return saida;
}

QString TextoDoIni(const QString& textoOuArquivo) {
  if (textoOuArquivo.contains(u'\n') || textoOuArquivo.trimmed().isEmpty())
    return TrocarEscapesIniTexto(textoOuArquivo);
  const QString caminho = textoOuArquivo.trimmed();
  if (!QFileInfo(caminho).isFile()) return TrocarEscapesIniTexto(textoOuArquivo);
  QFile arquivo(caminho);
  if (!arquivo.open(QIODevice::ReadOnly))
    throw EArquivo(QStringLiteral("Não foi possível abrir o arquivo %1").arg(caminho), caminho);
  QByteArray dados = arquivo.readAll();
  if (dados.startsWith("\xEF\xBB\xBF")) dados.remove(0, 3);
  return QString::fromUtf8(dados);
}

// Trimmed lines, headers with their names trimmed, and only the first block
// of a section that occurs again.
QStringList LinhasDoIniTexto(const QString& texto) {
  QStringList saida;
  QSet<QString> vistas;
  bool pular = false;
  for (QString linha : texto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
    linha = linha.trimmed();
    if (ArmazemIni::EhCabecalho(linha)) {
      const QString nome = ArmazemIni::NomeSecao(linha).trimmed();
      pular = vistas.contains(nome.toCaseFolded());
      vistas.insert(nome.toCaseFolded());
      linha = u'[' + nome + u']';
    }
    if (!pular) saida.append(linha);
  }
  return saida;
}

[[noreturn]] void ErroDataHoraIni(const QString& texto) {
  throw EConvertError(QStringLiteral("'%1' não é uma data e hora válida").arg(texto), texto, ValorEsperado::Data);
}

QDateTime MontarDataHoraIni(const QString& texto, int ano, int mes, int dia, const QRegularExpressionMatch& m,
                            int grupoHora) {
  const QDate data(ano, mes, dia);
  const QTime hora(m.captured(grupoHora).toInt(), m.captured(grupoHora + 1).toInt(),
                   m.captured(grupoHora + 2).toInt());
  if (!data.isValid() || !hora.isValid()) ErroDataHoraIni(texto);
  return QDateTime(data, hora);
}
}  // namespace

TIniTexto::TIniTexto(const QString& textoOuArquivo) : armazem_(std::make_unique<ArmazemIni>(true)) {
  armazem_->Carregar(LinhasDoIniTexto(TextoDoIni(textoOuArquivo)));
}

TIniTexto::~TIniTexto() = default;

bool TIniTexto::SectionExists(const QString& secao) const { return armazem_->Cabecalho(secao) != armazem_->Fim(); }

bool TIniTexto::ValueExists(const QString& secao, const QString& chave) const {
  return armazem_->Procurar(secao, chave) != armazem_->Fim();
}

QString TIniTexto::ReadString(const QString& secao, const QString& chave, const QString& padrao) const {
  const ArmazemIni::Pos p = armazem_->Procurar(secao, chave);
  return p == armazem_->Fim() ? padrao : p->Valor().trimmed();
}

qint64 TIniTexto::ReadInteger(const QString& secao, const QString& chave, qint64 padrao) const {
  bool ok = false;
  const qint64 valor = TextoParaInteiroIni(ReadString(secao, chave), ok);
  return ok ? valor : padrao;
}

qint64 TextoParaInteiroIni(const QString& texto, bool& ok) {
  const QString t = texto.trimmed();
  if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) && t.size() > 2) {
    const qint64 valor = t.mid(2).toLongLong(&ok, 16);
    return ok ? valor : 0;
  }
  const qint64 valor = t.toLongLong(&ok, 10);
  return ok ? valor : 0;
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
  return MontarDataHoraIni(texto, ano, m.captured(2).toInt(), dia, m, 4);
}

QDateTime TextoParaDataHoraCurta(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.isEmpty() || t == u"0") return {};
  static const QRegularExpression formato(
      QStringLiteral(R"(^(\d{1,2})[-/](\d{1,2})[-/](\d{4})(?: +(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?$)"));
  const QRegularExpressionMatch m = formato.match(t);
  if (!m.hasMatch()) ErroDataHoraIni(texto);
  const QDateTime lida =
      MontarDataHoraIni(texto, m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt(), m, 4);
  return lida == QDateTime(QDate(1899, 12, 30), QTime(0, 0)) ? QDateTime() : lida;
}
