#include "finance/collection/retorno/leitor_retorno.h"

#include <optional>

#include "finance/collection/retorno/modelo_retorno.h"
#include "foundation/datas/datas.h"
#include "foundation/erros.h"
#include "foundation/ini/cp1252.h"
#include "foundation/texto/numeros.h"

namespace {

struct BancoRetorno {
  QString K;
  QString P;
};

// The first line's text at the key's position of a section.
QString PrimeiraLinhaEm(const ModeloRetorno& m, const QString& linha, const QString& secao, const QString& chave) {
  return m.Texto(linha, secao, chave);
}

std::optional<BancoRetorno> ReconhecerBancoRetorno(const ModeloRetorno& m, const QString& primeira) {
  for (const QString& k : m.Chaves(QStringLiteral("Bancos"))) {
    const QString cab = k + QStringLiteral(".HeaderArquivo");
    const QString porCabecalho = PrimeiraLinhaEm(m, primeira, cab, QStringLiteral("ConBan"));
    if (!porCabecalho.isEmpty()) {
      if (porCabecalho == m.Valor(cab, QStringLiteral("CodBan"))) return BancoRetorno{k, k};
      continue;
    }
    const QString lay = k + QStringLiteral(".Layouts");
    const QString banco = PrimeiraLinhaEm(m, primeira, lay, QStringLiteral("ConBan"));
    if (banco.isEmpty() || banco != m.Valor(lay, QStringLiteral("CodBan"))) continue;
    const QString tipo = PrimeiraLinhaEm(m, primeira, lay, QStringLiteral("PosTipLay"));
    const QString layout = tipo.isEmpty() ? QString() : m.Valor(lay, tipo);
    return BancoRetorno{k, layout.isEmpty() ? k : k + u'.' + layout};
  }
  return std::nullopt;
}

CabecalhoRetorno LerCabecalhoRetorno(const ModeloRetorno& m, const QString& P, const QStringList& linhas) {
  const QString sec = P + QStringLiteral(".HeaderArquivo");
  CabecalhoRetorno c;
  c.Banco = m.Texto(linhas[0], sec, QStringLiteral("ConBan"));
  // Bank 756 may carry the account data on a second header line.
  const QString& fonte = c.Banco == QLatin1String("756") && linhas.size() > 1 &&
                                 linhas[0].mid(9, 6) != QLatin1String("000000")
                             ? linhas[1]
                             : linhas[0];
  c.Agencia = m.Texto(fonte, sec, QStringLiteral("AgeCod"));
  c.Conta = m.Texto(fonte, sec, QStringLiteral("ConNum"));
  c.Cedente = m.Texto(fonte, sec, QStringLiteral("CodCed"));
  c.DatRet = m.Texto(fonte, sec, QStringLiteral("DatRet"));
  return c;
}

struct SegmentoRetorno {
  QString nome;
  PosicaoRetorno pos;
  QString esperado;
};

std::vector<SegmentoRetorno> SegmentosRetorno(const ModeloRetorno& m, const QString& P) {
  const QString sec = P + QStringLiteral(".SegmentosIterativos");
  std::vector<SegmentoRetorno> s;
  for (const QString& chave : m.Chaves(sec)) {
    const QString v = m.Valor(sec, chave);
    const qsizetype ultima = v.lastIndexOf(u',');
    SegmentoRetorno seg{chave, {}, ultima < 0 ? QString() : v.mid(ultima + 1).trimmed()};
    // The start and end go through the same check as every position.
    const QString inicioFim = ultima < 0 ? v : v.left(ultima);
    const QStringList partes = inicioFim.split(u',');
    bool ok1 = false, ok2 = false;
    if (partes.size() == 2) {
      seg.pos.inicio = partes[0].trimmed().toInt(&ok1);
      seg.pos.fim = partes[1].trimmed().toInt(&ok2);
    }
    if (!ok1 || !ok2 || seg.pos.inicio < 1 || seg.pos.fim < seg.pos.inicio)
      throw tMeuErro(QStringLiteral("Configuração inválida em retorno.ini: [%1] %2=%3 não é um segmento "
                                    "(início,fim,valor)")
                         .arg(sec, chave, v));
    s.push_back(seg);
  }
  return s;
}

bool DoSegmento(const QString& linha, const SegmentoRetorno& s) {
  return TextoNaPosicao(linha, s.pos) == s.esperado;
}

bool LeDataRecebimento(const QString& banco, const QString& ocorrencia) {
  if (ocorrencia == QLatin1String("06") || ocorrencia == QLatin1String("08") || ocorrencia == QLatin1String("17"))
    return true;
  return banco == QLatin1String("756") && (ocorrencia == QLatin1String("05") || ocorrencia == QLatin1String("99"));
}

// Reading one record: what its lines gave so far, the paid value in cents.
struct RegistroEmLeitura {
  RegistroRetorno r;
  Decimal pagoCentavos;
  QString rej[4];
};

class LeitorSegmentos {
public:
  LeitorSegmentos(const ModeloRetorno& m, const QString& P, CabecalhoRetorno& cab)
      : m_(m), P_(P), cab_(cab), segmentos_(SegmentosRetorno(m, P)) {
    for (const SegmentoRetorno& s : segmentos_)
      if (m_.Posicao(Secao(s), QStringLiteral("ValPag"))) algumValPag_ = true;
  }
  const std::vector<SegmentoRetorno>& Segmentos() const { return segmentos_; }
  QString Secao(const SegmentoRetorno& s) const { return P_ + u'.' + s.nome; }

  void Ler(const QString& linha, const SegmentoRetorno& s, RegistroEmLeitura& e) const {
    const QString sec = Secao(s);
    auto texto = [&](const char* chave) { return m_.Texto(linha, sec, QString::fromLatin1(chave)); };
    auto ter = [&](const char* chave) { return m_.Posicao(sec, QString::fromLatin1(chave)).has_value(); };
    RegistroRetorno& r = e.r;
    if (ter("SerCodMov")) r.SerCodMov = texto("SerCodMov");
    if (ter("Cli")) r.Cli = texto("Cli");
    if (ter("CGC")) r.Cgc = texto("CGC");
    if (ter("DatVen")) r.DatVen = ConverterDataRetorno(texto("DatVen"));
    if (ter("ValOri")) r.ValOri = ConverterValorRetorno(texto("ValOri"));
    if (ter("DatLanCc")) r.DatLanCc = ConverterDataRetorno(texto("DatLanCc"));
    if (ter("ValCus")) r.ValCus = ConverterValorRetorno(texto("ValCus"));
    if (ter("ValJur")) r.ValJur = ConverterValorRetorno(texto("ValJur"));
    if (ter("ValOutDes")) r.ValOutDes = ConverterValorRetorno(texto("ValOutDes"));
    if (ter("ValLiq")) r.ValLiq = ConverterValorRetorno(texto("ValLiq"));
    if (ter("CodParRec")) r.CodParRec = texto("CodParRec");
    if (ter("NosNum")) r.NosNum = texto("NosNum");
    for (int i = 0; i < 4; ++i) {
      const QString chave = QStringLiteral("CodRej%1").arg(i + 1);
      if (m_.Posicao(sec, chave)) e.rej[i] = m_.Texto(linha, sec, chave);
    }
    if (cab_.Cedente.isEmpty() && ter("CodCed")) cab_.Cedente = texto("CodCed");
    if (!LeDataRecebimento(cab_.Banco, r.SerCodMov)) return;
    if (ter("DatRec")) r.DatRec = ConverterDataRetorno(texto("DatRec"));
    if (algumValPag_ && ter("ValPag")) {
      e.pagoCentavos = ConverterMoeda(texto("ValPag"));
    } else if (ter("ValOri") && ter("ValJur")) {
      e.pagoCentavos = e.pagoCentavos + ConverterMoeda(texto("ValOri")) + ConverterMoeda(texto("ValJur")) -
                       ConverterMoeda(texto("ValAba")) - ConverterMoeda(texto("ValDes"));
    }
  }

private:
  const ModeloRetorno& m_;
  QString P_;
  CabecalhoRetorno& cab_;
  std::vector<SegmentoRetorno> segmentos_;
  bool algumValPag_ = false;
};

qsizetype PrimeiraLinhaTitulo(const QStringList& linhas, const SegmentoRetorno& primeiro) {
  for (qsizetype i = 1; i < linhas.size() - 1; ++i)
    if (DoSegmento(linhas[i], primeiro)) return i;
  return linhas.size() - 1;
}

void AplicarRegrasBanco(const ModeloRetorno& m, const QString& P, const CabecalhoRetorno& cab,
                        RegistroEmLeitura& e) {
  RegistroRetorno& r = e.r;
  r.ValPag = e.pagoCentavos / Decimal(100);
  if (cab.Banco == QLatin1String("756") && r.SerCodMov == QLatin1String("99")) r.SerCodMov = QStringLiteral("06");
  if (cab.Banco == QLatin1String("001") && (cab.Cedente.size() == 6 || cab.Cedente.size() == 4))
    r.NosNum = r.NosNum.left(11);
  if ((cab.Banco == QLatin1String("001") || cab.Banco == QLatin1String("104")) && r.NosNum.startsWith(QLatin1String("87")))
    r.NosNum = QStringLiteral("8000000") + r.NosNum.mid(2, 8);
  if (cab.Banco == QLatin1String("756")) {
    // The bank reports the paid value as the title's; the title is what was paid less the additions.
    const Decimal acrescimos = r.ValOutDes + r.ValJur;
    if (acrescimos != Decimal() && r.ValOri == r.ValPag) r.ValOri = r.ValPag - acrescimos;
  }
  const QString secRej = P + QStringLiteral(".DescricaoRejeicao");
  for (const QString& codigo : e.rej) {
    if (codigo.isEmpty()) continue;
    const QString texto = m.Valor(secRej, codigo);
    if (!texto.isEmpty()) r.Obs += texto + u'\n';
  }
}

const char* const kOcorrenciasPadrao[][2] = {
    {"2", "Entrada confirmada."},
    {"3", "Entrada rejeitada."},
    {"4", "Transferencia de Carteira - Entrada"},
    {"5", "Liquidação Sem Registro."},
    {"6", "Liquidação."},
    {"8", "Liquidação em cartório."},
    {"9", "Baixa."},
    {"12", "Confirmação recebimento instrução de abatimento."},
    {"13", "Confirmação recebimento instrução de cancelamento abatimento."},
    {"14", "Confirmação recebimento instrução alteração de vencimento."},
    {"17", "Liquidação após baixa ou liquidação título não registrado."},
    {"19", "Confirmação recebimento instrução de protesto."},
    {"20", "Confirmação recebimento instrução de sustação/cancelamento de protesto."},
    {"23", "Remessa a cartório (aponte em cartório)."},
    {"24", "Retirada de cartório e manutenção em carteira."},
    {"25", "Protestado e baixado (baixa por ter sido protestado)."},
    {"26", "Instrução rejeitada."},
    {"27", "Confirmação do pedido de alteração de outros dados."},
    {"28", "Débito de tarifas/custas."},
    {"30", "Alteração de dados rejeitada."},
    {"36", "Confirmação de recebimento de instrução de desconto."},
    {"37", "Confirmação de recebimento de instrução de cancelamento de desconto"},
    {"43", "Estorno de protesto/sustação."},
    {"44", "Estorno de baixa/liquidação."},
    {"45", "Alteração de dados."},
    {"47", "Baixa com Transferência para desconto."},
};

}  // namespace

QStringList LinhasRetorno(const QByteArray& bytes) {
  QStringList linhas = Cp1252::Decodificar(bytes).split(u'\n');
  for (QString& l : linhas)
    if (l.endsWith(u'\r')) l.chop(1);
  if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
  return linhas;
}

QDate ConverterDataRetorno(const QString& texto) {
  QString d;
  if (texto.size() == 6) {
    d = texto.left(2) + u'/' + texto.mid(2, 2) + u'/' + texto.mid(4, 2);
  } else if (texto.size() == 8) {
    bool ok = false;
    const int meio = texto.mid(2, 2).toInt(&ok);
    d = ok && meio < 13 ? texto.left(2) + u'/' + texto.mid(2, 2) + u'/' + texto.mid(4, 4)
                        : texto.mid(6, 2) + u'/' + texto.mid(4, 2) + u'/' + texto.left(4);
  } else {
    return {};
  }
  QDate data;
  if (!ValidarData(d) || !LerData(d, data)) return {};
  return data;
}

Decimal ConverterValorRetorno(const QString& texto) { return ConverterMoeda(texto) / Decimal(100); }

QString DescricaoOcorrencia(const ModeloRetorno& modelo, const QString& K, const QString& codigo) {
  const QString sec = K + QStringLiteral(".IdentificacaoOcorrencia");
  if (!modelo.Chaves(sec).isEmpty()) return modelo.Valor(sec, codigo);
  bool ok = false;
  const int n = codigo.toInt(&ok);
  if (!ok) return {};
  for (const auto& o : kOcorrenciasPadrao)
    if (QString::fromLatin1(o[0]).toInt() == n) return QString::fromUtf8(o[1]);
  return {};
}

LeituraRetorno LerRetorno(const ModeloRetorno& modelo, const QStringList& linhas) {
  LeituraRetorno l;
  if (linhas.isEmpty()) return l;
  const qsizetype largura = linhas[0].size();
  if ((largura == 240 && linhas.size() == 4) || (largura == 400 && linhas.size() == 2)) {
    l.falha = LeituraRetorno::Falha::SemMovimentacao;
    return l;
  }
  if (modelo.Chaves(QStringLiteral("Bancos")).isEmpty()) {
    l.falha = LeituraRetorno::Falha::SemBancos;
    return l;
  }
  const auto banco = ReconhecerBancoRetorno(modelo, linhas[0]);
  if (!banco) {
    l.falha = LeituraRetorno::Falha::NaoReconhecido;
    return l;
  }
  l.K = banco->K;
  l.P = banco->P;
  l.cabecalho = LerCabecalhoRetorno(modelo, l.P, linhas);
  const CabecalhoRetorno& c = l.cabecalho;
  if (c.Banco.isEmpty() && c.Agencia.isEmpty() && c.Conta.isEmpty() && c.Cedente.isEmpty()) {
    l.falha = LeituraRetorno::Falha::CabecalhoVazio;
    return l;
  }
  LeitorSegmentos leitor(modelo, l.P, l.cabecalho);
  if (leitor.Segmentos().empty()) return l;
  qsizetype pos = PrimeiraLinhaTitulo(linhas, leitor.Segmentos().front());
  while (pos < linhas.size()) {
    RegistroEmLeitura e;
    for (const SegmentoRetorno& s : leitor.Segmentos()) {
      if (pos < linhas.size() && DoSegmento(linhas[pos], s)) leitor.Ler(linhas[pos], s, e);
      ++pos;
    }
    if (e.r.SerCodMov.isEmpty()) break;
    AplicarRegrasBanco(modelo, l.P, l.cabecalho, e);
    l.registros.push_back(std::move(e.r));
  }
  return l;
}
