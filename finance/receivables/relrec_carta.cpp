#include "finance/receivables/relrec_carta.h"

#include <QBuffer>
#include <algorithm>
#include <QDir>
#include <QSaveFile>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/impressao/posicao.h"
#include "foundation/ini/caminho.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"

namespace {

constexpr int kParesCartaRelRec = 10;

// Writes field by field on the current line through the text output.
class SaidaCartaRelRec {
public:
  explicit SaidaCartaRelRec(QIODevice& d) : d_(d) {}
  void Texto(const QString& t) { EscreverNaPosicao(ColunaImpressao, LinhaImpressao, t, d_); }
  void Campo(const QString& t) { Texto(t + u';'); }
  void NovaLinha() { EscreverNaPosicao(1, LinhaImpressao + 1, QString(), d_); }

private:
  QIODevice& d_;
};

void CabecalhoCartaRelRec(SaidaCartaRelRec& s, bool imobiliario) {
  s.Texto(QStringLiteral("CodCliente;RazaoSocial;NomeFantasia;Endereco;Bairro;Cidade;UF;CEP;CNPF_CGC;InscEst_RG"));
  if (imobiliario) s.Texto(QStringLiteral(";DataContrato;Imovel;Quadra;Loteamento"));
  QString pares;
  for (int i = 1; i <= kParesCartaRelRec; ++i)
    pares += QStringLiteral(";Vcto%1;VlrOriginal%1").arg(i, 2, 10, QLatin1Char('0'));
  s.Texto(pares + u';');
}

void InicioClienteCartaRelRec(SaidaCartaRelRec& s, const LinhaCartaRelRec& l, const BuscaClienteCartaRelRec& cliente,
                              const BuscaImovelCartaRelRec& imovel) {
  s.NovaLinha();
  const std::optional<ClienteCartaRelRec> c = cliente(l.codCli);
  s.Campo(QString::number(l.codCli));
  s.Campo(c ? c->raz : l.cli);
  s.Campo(c ? c->fan : l.cli);
  s.Campo(c ? c->rua : l.rua);
  s.Campo(c ? c->bai : l.bai);
  s.Campo(l.cid);
  s.Campo(l.uf);
  s.Campo(l.cep);
  s.Campo(c ? c->cgc : QStringLiteral("NaoEncontrado"));
  s.Campo(c ? c->ins : QStringLiteral("NaoEncontrado"));
  if (imovel) {
    const ImovelCartaRelRec i = imovel(l.codRec);
    s.Campo(i.datInc);
    s.Campo(i.dat);
    s.Campo(i.qua);
    s.Campo(i.lot);
  }
}

bool UsadaCartaRelRec(const LinhaCartaRelRec& l, bool algumaMarcada) {
  return (!algumaMarcada || l.sel) && l.pag == QStringLiteral("não");
}

// Restores the text output's mode after the file.
class ModoTextoCartaRelRec {
public:
  ModoTextoCartaRelRec() : modo_(ModoConversaoTexto) {
    ModoConversaoTexto = 1;
    ReiniciarPosicaoImpressao();
  }
  ~ModoTextoCartaRelRec() { ModoConversaoTexto = modo_; }

private:
  std::uint16_t modo_;
};

}  // namespace

QByteArray MontarCartaPendenciasRelRec(const std::vector<LinhaCartaRelRec>& linhas,
                                       const BuscaClienteCartaRelRec& cliente,
                                       const BuscaImovelCartaRelRec& imovel) {
  ModoTextoCartaRelRec modo;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  SaidaCartaRelRec s(buffer);
  CabecalhoCartaRelRec(s, static_cast<bool>(imovel));
  const bool algumaMarcada = std::any_of(linhas.begin(), linhas.end(), [](const auto& l) { return l.sel; });
  for (size_t i = 0; i < linhas.size();) {
    size_t fim = i;
    while (fim < linhas.size() && linhas[fim].codCli == linhas[i].codCli) ++fim;
    int pares = -1;   // -1: no line started for this customer
    for (size_t k = i; k < fim; ++k) {
      const LinhaCartaRelRec& l = linhas[k];
      if (!UsadaCartaRelRec(l, algumaMarcada)) continue;
      if (pares < 0) {
        InicioClienteCartaRelRec(s, l, cliente, imovel);
        pares = 0;
      }
      if (pares >= kParesCartaRelRec) continue;
      s.Campo(l.datVen.toString(QStringLiteral("dd/MM/yyyy")));
      s.Campo(FormatoN(static_cast<long double>(l.vlrPag.ParaDouble())));
      ++pares;
    }
    for (; pares >= 0 && pares < kParesCartaRelRec; ++pares) s.Texto(QStringLiteral(";;"));
    i = fim;
  }
  s.NovaLinha();
  return bytes;
}

std::vector<LinhaCartaRelRec> LinhasCartaRelRec(TDataSet& cd) {
  std::vector<LinhaCartaRelRec> r;
  const int n = cd.RecordCount();
  const auto texto = [&](int linha, const char* campo) {
    return cd.ValorNaLinha(linha, cd.FieldByName(QLatin1String(campo))).toString().trimmed();
  };
  for (int i = 1; i <= n; ++i) {
    LinhaCartaRelRec l;
    l.codCli = texto(i, "CodCli").toInt();
    l.codRec = texto(i, "CodRec").toLongLong();
    l.cli = texto(i, "Cli");
    l.rua = texto(i, "Rua");
    l.bai = texto(i, "Bai");
    l.cid = texto(i, "Cid");
    l.uf = texto(i, "Uf");
    l.cep = texto(i, "Cep");
    l.pag = texto(i, "Pag");
    l.sel = cd.ValorNaLinha(i, cd.FieldByName(QStringLiteral("Sel"))).toBool();
    l.datVen = cd.ValorNaLinha(i, cd.FieldByName(QStringLiteral("DatVen"))).toDate();
    l.vlrPag = Decimal::DeDouble(cd.ValorNaLinha(i, cd.FieldByName(QStringLiteral("VlrPag"))).toDouble());
    r.push_back(l);
  }
  return r;
}

std::optional<ClienteCartaRelRec> LerClienteCartaRelRec(int codCli) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select raz, fan, rua, bai, cgc, ins from cliente where cod = $1"), {codCli});
  if (r.Linhas() == 0) return std::nullopt;
  return ClienteCartaRelRec{TextoEm(r, 0, 0), TextoEm(r, 0, 1), TextoEm(r, 0, 2),
                            TextoEm(r, 0, 3), TextoEm(r, 0, 4), TextoEm(r, 0, 5)};
}

ImovelCartaRelRec LerImovelCartaRelRec(long long codRec) {
  if (!ExisteTabela(QStringLiteral("contrato"))) return {};
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select to_char(contrato.datinc, 'DD/MM/YYYY'), imovel.dat, imovel.qua, loteamen.lot "
                     "from contrato join receber on receber.codmov = contrato.cod "
                     "left join imovel on imovel.cod = contrato.codimo "
                     "left join loteamen on loteamen.cod = imovel.codlot "
                     "where receber.cod = $1 and receber.tipcodmov in (101, 102, 103) limit 1"),
      {codRec});
  if (r.Linhas() == 0) return {};
  return {TextoEm(r, 0, 0), TextoEm(r, 0, 1), TextoEm(r, 0, 2), TextoEm(r, 0, 3)};
}

QString GravarCartaPendenciasRelRec(const QByteArray& conteudo) {
  const QString caminho = ResolverCaminho(QDir(PastaArquivosTemporarios).filePath(QStringLiteral("Negativacao.txt")));
  QSaveFile f(caminho);
  if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size() || !f.commit())
    throw EArquivo(QStringLiteral("Não foi possível gravar o arquivo"), caminho);
  return caminho;
}
