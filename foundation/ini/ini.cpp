#include "foundation/ini/ini.h"

#include "foundation/erros.h"
#include "foundation/ini/armazem_ini.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/falha_gravacao.h"
#include "foundation/ini/formato_ini.h"
#include "foundation/relogio.h"

namespace {

constexpr int kTentativasLeitura = 100;
constexpr int kPausaLeituraMs = 100;

QString AplicarCaixa(const QString& texto, const QString& CharCase) {
  if (CharCase == QLatin1String("ecLowerCase")) return texto.toLower();
  if (CharCase == QLatin1String("ecUpperCase")) return texto.toUpper();
  return texto;
}

// Comments are not part of the store.
QStringList SemComentarios(QStringList linhas) {
  linhas.removeIf([](const QString& l) { return l.startsWith(QLatin1Char(';')); });
  return linhas;
}

}  // namespace

TIni::TIni(const QString& Arquivo, ModoArquivo modo)
    : str(std::make_unique<ArmazemIni>(false)), arq(Arquivo), codificacao_(CodificacaoIni::Ansi), modo_(modo) {
  const QString caminho = ResolverCaminho(arq);
  QByteArray bytes;
  for (int tentativa = 1; tentativa <= kTentativasLeitura; ++tentativa) {
    const LeituraIni r = LerArquivoIni(caminho, bytes);
    if (r == LeituraIni::Inexistente) return;
    if (r == LeituraIni::Lido) {
      TextoIni texto = DecodificarIni(bytes);
      codificacao_ = texto.codificacao;
      str->Carregar(SemComentarios(std::move(texto.linhas)));
      return;
    }
    if (tentativa < kTentativasLeitura) Relogio::Dormir(kPausaLeituraMs);
  }
  leituraFalhou_ = true;
}

TIni::~TIni() {
  if (alt) GravarNaLiberacao([this] { Gravar(); }, arq);
}

QString TIni::ReadString(const QString& secao, const QString& variavel, const QString& VlrDefault,
                         const QString& CharCase) const {
  const ArmazemIni::Pos p = str->Procurar(secao, variavel);
  return AplicarCaixa(p == str->Fim() ? VlrDefault : p->Valor(), CharCase);
}

int TIni::ReadInteger(const QString& secao, const QString& variavel, int VlrDefault) const {
  const ArmazemIni::Pos p = str->Procurar(secao, variavel);
  if (p == str->Fim()) return VlrDefault;
  const QString valor = p->Valor();
  if (valor.isEmpty()) return 0;
  bool ok = false;
  const int n = valor.toInt(&ok, 10);
  if (!ok)
    throw EConvertError(QLatin1Char('\'') + valor + QStringLiteral("' não é um valor inteiro válido"), valor,
                        ValorEsperado::Inteiro);
  return n;
}

bool TIni::ReadBool(const QString& secao, const QString& variavel, bool VlrDefault) const {
  const ArmazemIni::Pos p = str->Procurar(secao, variavel);
  return p == str->Fim() ? VlrDefault : p->Valor() == QLatin1String("1");
}

QStringList TIni::ReadSection(const QString& Secao, bool IncluirValores, const QString& CharCase) const {
  QStringList saida;
  const ArmazemIni::Pos cabecalho = str->Cabecalho(Secao);
  if (cabecalho == str->Fim()) return saida;
  for (ArmazemIni::Pos p = std::next(cabecalho); p != str->Fim() && ArmazemIni::MesmaSecao(p->secao, Secao) &&
                                                  p->tipo != LinhaIni::Tipo::Cabecalho;
       ++p) {
    QString item;
    if (IncluirValores)
      item = p->texto;
    else if (p->tipo == LinhaIni::Tipo::Chave)
      item = p->Chave(false);
    item = AplicarCaixa(item, CharCase);
    if (!item.isEmpty()) saida.append(item);
  }
  return saida;
}

QStringList TIni::ReadSections() const {
  QStringList saida;
  for (ArmazemIni::Pos p = str->Inicio(); p != str->Fim(); ++p)
    if (p->tipo == LinhaIni::Tipo::Cabecalho) saida.append(p->secao);
  return saida;
}

void TIni::WriteString(const QString& secao, const QString& variavel, const QString& NovoVlr) {
  alt = true;
  const QString linha = variavel + QLatin1Char('=') + NovoVlr;
  const ArmazemIni::Pos p = str->Procurar(secao, variavel);
  if (p != str->Fim()) {
    if (NovoVlr.isEmpty())
      str->Apagar(p);
    else
      str->Substituir(p, secao, linha);
    return;
  }
  const ArmazemIni::Pos cabecalho = str->Cabecalho(secao);
  if (cabecalho == str->Fim()) {
    str->Inserir(str->Fim(), secao, QLatin1Char('[') + secao + QLatin1Char(']'));
    str->Inserir(str->Fim(), secao, linha);
    return;
  }
  str->Inserir(str->FimDoBloco(cabecalho), secao, linha);
}

void TIni::WriteInteger(const QString& secao, const QString& variavel, int NovoVlr) {
  WriteString(secao, variavel, QString::number(NovoVlr));
}

void TIni::WriteBool(const QString& secao, const QString& variavel, bool NovoVlr) {
  WriteString(secao, variavel, NovoVlr ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIni::EraseSection(const QString& Secao) {
  alt = true;
  str->ApagarSecao(Secao);
}

void TIni::RenameSection(const QString& CurrentSection, const QString& NewSection) {
  alt = true;
  str->RenomearSecao(CurrentSection, NewSection);
}

void TIni::Gravar() {
  if (!alt) return;
  alt = false;  // a failure is the caller's to handle: the release does not report it again
  const QString caminho = ResolverCaminho(arq);
  if (leituraFalhou_)
    throw EArquivo(QStringLiteral("O arquivo ") + caminho +
                       QStringLiteral(" não pôde ser lido; as alterações não foram gravadas"),
                   caminho);
  GravarArquivoIni(caminho, CodificarIni(str->Linhas(), codificacao_), modo_);
}

QString LerValorIni(const QString& arquivo, const QString& secao, const QString& chave, const QString& padrao) {
  if (secao.isEmpty()) return {};
  return TIni(arquivo).ReadString(secao, chave, padrao);
}

void GravarValorIni(const QString& arquivo, const QString& secao, const QString& chave, const QString& valor,
                    ModoArquivo modo) {
  TIni ini(arquivo, modo);
  ini.WriteString(secao, chave, valor);
  ini.Gravar();
}
