#include "nfe/services/nfe_ini_valores.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "foundation/erros.h"
#include "foundation/texto/separadores.h"
#include "nfe/model/excecao_dfe.h"
#include "nfe/services/ini_texto.h"

namespace {
const QDateTime& DiaZeroIniNFe() {
  static const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
  return zero;
}

QString ComSeparadorIniNFe(QString texto) { return texto.replace(u'.', SeparadorDecimalAtual()); }
}  // namespace

double LerNumeroIniNFe(const QString& texto, double padrao) {
  QString t = texto.trimmed();
  t.replace(u',', u'.');
  bool ok = false;
  const double valor = t.toDouble(&ok);
  return ok && std::isfinite(valor) ? valor : padrao;
}

Decimal LerDecimalIniNFe(const QString& texto, Decimal padrao) {
  const double lido = LerNumeroIniNFe(texto, std::nan(""));
  if (std::isnan(lido) || std::fabs(lido) >= 9e14) return padrao;
  return Decimal::DeDouble(lido);
}

int LerInteiroEstritoIniNFe(const QString& texto) {
  bool ok = false;
  const int valor = texto.trimmed().toInt(&ok, 10);
  if (!ok)
    throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto), texto,
                        ValorEsperado::Inteiro);
  return valor;
}

QString NumeroIniNFe(double valor) { return ComSeparadorIniNFe(QString::number(valor, 'g', 15)); }

QString NumeroIniNFe(Decimal valor) { return ComSeparadorIniNFe(valor.TextoSimples()); }

QString DataIniNFe(const QDateTime& valor) {
  return (valor.isValid() ? valor : DiaZeroIniNFe()).date().toString(QStringLiteral("dd/MM/yyyy"));
}

QString DataHoraIniNFe(const QDateTime& valor) {
  const QDateTime v = valor.isValid() ? valor : DiaZeroIniNFe();
  if (v.time() == QTime(0, 0)) return DataIniNFe(v);
  return DataIniNFe(v) + v.time().toString(QStringLiteral(" hh:mm:ss"));
}

QString SecaoNumeradaIniNFe(const QString& nome, std::initializer_list<int> numeros) {
  QString saida = nome;
  for (int n : numeros) {
    if (n > kMaximoMembrosIniNFe) throw EVAZaNFeException(QStringLiteral(
        "Grupo com mais de 999 ocorrências: não é possível gerar o INI"));
    saida += QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
  }
  return saida;
}

SecaoIniLeitura SecaoIniLeitura::Escolher(const TIniTexto& ini, const QString& nome, const QString& alternativa) {
  return SecaoIniLeitura(ini, ini.SectionExists(nome) ? nome : alternativa);
}

SecaoIniLeitura SecaoIniLeitura::Numerada(const TIniTexto& ini, const char* nome, const char* alternativa,
                                          std::initializer_list<int> numeros) {
  const QString principal = SecaoNumeradaIniNFe(QString::fromLatin1(nome), numeros);
  if (!alternativa) return SecaoIniLeitura(ini, principal);
  return Escolher(ini, principal, SecaoNumeradaIniNFe(QString::fromLatin1(alternativa), numeros));
}

bool SecaoIniLeitura::Existe() const { return ini_.SectionExists(nome_); }

std::optional<QString> SecaoIniLeitura::Primeira(ChavesIniNFe chaves) const {
  for (const char* c : chaves) {
    const QString chave = QString::fromLatin1(c);
    if (ini_.ValueExists(nome_, chave)) return ini_.ReadString(nome_, chave);
  }
  return std::nullopt;
}

QString SecaoIniLeitura::Texto(ChavesIniNFe chaves, const QString& padrao) const {
  return Primeira(chaves).value_or(padrao);
}

std::optional<QString> SecaoIniLeitura::NaoVazio(ChavesIniNFe chaves) const {
  for (const char* c : chaves) {
    const QString valor = ini_.ReadString(nome_, QString::fromLatin1(c));
    if (!valor.isEmpty()) return valor;
  }
  return std::nullopt;
}

int SecaoIniLeitura::Inteiro(ChavesIniNFe chaves, int padrao) const {
  for (const char* c : chaves) {
    bool ok = false;
    const qint64 valor = TextoParaInteiroIni(ini_.ReadString(nome_, QString::fromLatin1(c)), ok);
    if (ok && valor >= INT_MIN && valor <= INT_MAX) return static_cast<int>(valor);
  }
  return padrao;
}

int SecaoIniLeitura::InteiroEstrito(ChavesIniNFe chaves) const { return LerInteiroEstritoIniNFe(Texto(chaves)); }

Decimal SecaoIniLeitura::Numero(ChavesIniNFe chaves, Decimal padrao) const {
  const std::optional<QString> valor = Primeira(chaves);
  return valor ? LerDecimalIniNFe(*valor, padrao) : padrao;
}

double SecaoIniLeitura::NumeroDouble(ChavesIniNFe chaves, double padrao) const {
  const std::optional<QString> valor = Primeira(chaves);
  return valor ? LerNumeroIniNFe(*valor, padrao) : padrao;
}

QDateTime SecaoIniLeitura::Data(ChavesIniNFe chaves) const { return TextoParaDataHoraCurta(Texto(chaves)); }

bool SecaoIniLeitura::Passa(ChavesIniNFe chaves) const {
  for (const char* c : chaves) {
    const QString valor = ini_.ReadString(nome_, QString::fromLatin1(c), QStringLiteral("FIM"));
    if (!valor.isEmpty() && valor != u"FIM") return true;
  }
  return false;
}

void IniSaidaNFe::Escrever(const QString& secao, const QString& chave, const QString& valor) {
  auto s = std::find_if(secoes_.begin(), secoes_.end(),
                        [&](const Secao& x) { return x.nome.compare(secao, Qt::CaseInsensitive) == 0; });
  if (s == secoes_.end()) s = secoes_.insert(secoes_.end(), Secao{secao, {}});
  for (auto& [k, v] : s->chaves)
    if (k.compare(chave, Qt::CaseInsensitive) == 0) {
      v = valor;
      return;
    }
  s->chaves.emplace_back(chave, valor);
}

QString IniSaidaNFe::Texto() const {
  QString saida;
  for (const Secao& s : secoes_) {
    saida += u'[' + s.nome + QStringLiteral("]\r\n");
    for (const auto& [k, v] : s.chaves) saida += k + u'=' + v + QStringLiteral("\r\n");
  }
  return saida;
}
