// The printed list of TRelCliIna: a line per passing customer, with its
// registration block when asked, the count and the value total.
#include <QCheckBox>
#include <QHash>
#include <QLineEdit>
#include <QRadioButton>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/decimal.h"
#include "foundation/geral/edit_find.h"
#include "foundation/ui/radiogroup.h"
#include "foundation/ui/visivel_aba.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "sales/reports/contador_relatorio.h"
#include "sales/reports/frame/quadro_relatorio.h"
#include "sales/reports/relclina.h"

namespace {
constexpr int kLarguraRelCliIna = 132;

// The customer's own record: the fields the list reads beyond the query's.
struct CadastroCliIna {
  QString nome, raz, fan, cgc, ins, rua, bai, cep, email, cel, ven;
  QDate datNas;
  int codVen = 0, codGui = 0;
  bool temVen = false;
};

CadastroCliIna LerCadastroCliIna(int cod, const QString& campoNome, bool temCel, bool temCodVen) {
  const QString sql =
      QStringLiteral("select coalesce(c.%1::text, ''), coalesce(c.raz, ''), coalesce(c.fan, ''), coalesce(c.cgc, ''), "
                     "coalesce(c.ins, ''), coalesce(c.rua, ''), coalesce(c.bai, ''), coalesce(c.cep, ''), "
                     "coalesce(c.email, ''), %2, coalesce(c.datnas::text, ''), coalesce(c.codgui, 0), %3 "
                     "from cliente c %4 where c.cod = $1")
          .arg(campoNome, temCel ? QStringLiteral("coalesce(c.cel, '')") : QStringLiteral("''"),
               temCodVen ? QStringLiteral("c.codven, coalesce(vendedor.ven, '')") : QStringLiteral("null, ''"),
               temCodVen ? QStringLiteral("left join vendedor on vendedor.cod = c.codven") : QString());
  const ResultadoPg r = ExecutarMeu(sql, {cod});
  CadastroCliIna c;
  if (r.Linhas() == 0) return c;
  const auto t = [&r](int i) { return TextoEm(r, 0, i); };
  c.nome = t(0), c.raz = t(1), c.fan = t(2), c.cgc = t(3), c.ins = t(4), c.rua = t(5), c.bai = t(6);
  c.cep = t(7), c.email = t(8), c.cel = t(9), c.ven = t(13);
  c.datNas = QDate::fromString(t(10), Qt::ISODate);
  c.codGui = t(11).toInt();
  c.temVen = !t(12).isEmpty();
  c.codVen = t(12).toInt();
  return c;
}
}  // namespace

QString TRelCliIna::LinhaHistorico() const {
  if (rb1->isChecked())
    return QStringLiteral("Clientes que nao compraram nos ultimos : ") + eMesFin->text() +
           QStringLiteral(" mas compraram nos ultimos ") + eMesIni->text();
  if (rb2->isChecked())
    return QStringLiteral("Clientes que nao compraram depois de : ") + eDatComFin->text() +
           QStringLiteral(" mas compraram depois de ") + eDatComIni->text();
  return QStringLiteral("Nao importa quando o cliente comprou");
}

QStringList TRelCliIna::Filtros() const {
  QStringList f{LinhaHistorico()};
  const auto usado = [this](tEditFind* c) { return OferecidoNaJanela(c, this) && !c->Text().trimmed().isEmpty(); };
  if (usado(eCodVen)) f << QStringLiteral("Vendedor.: ") + eCodVen->Descricao();
  if (usado(eCodCon)) f << QStringLiteral("Convênio.: ") + eCodCon->Descricao();
  if (usado(eCodCid)) f << QStringLiteral("Cidade...: ") + eCodCid->Descricao();
  if (usado(eCodReg)) f << QStringLiteral("Região...: ") + eCodReg->Descricao();
  if (!eEst->text().trimmed().isEmpty()) f << QStringLiteral("Estado...: ") + eEst->text().trimmed().toUpper();
  if (usado(eCodGui)) f << QStringLiteral("Guia.....: ") + eCodGui->Descricao();
  if (usado(eCodCat)) f << QStringLiteral("Categoria: ") + eCodCat->Descricao();
  return f;
}

void TRelCliIna::Cabecalho() {
  QList<ColunaRelatorio> colunas = {{1, QStringLiteral("Cliente")}, {35, QStringLiteral("Telefone")}};
  if (temCel_) colunas << ColunaRelatorio{48, QStringLiteral("Celular")};
  if (cbDadVen->isChecked())
    colunas << ColunaRelatorio{61, QStringLiteral("Últ.compra")} << ColunaRelatorio{72, QStringLiteral("Valor Líq.")};
  colunas << ColunaRelatorio{88, QStringLiteral("Cidade")};
  const bool nascimento = !cbCadCli->isChecked() && !eMesNas->text().trimmed().isEmpty();
  colunas << ColunaRelatorio{108, nascimento ? QStringLiteral("DtNasc") : QStringLiteral("Contato")};
  colunas << ColunaRelatorio{123, QStringLiteral("Vendedor")};
  ImprimirCabecalhoQuadro(*relatorio_, windowTitle(), kLarguraRelCliIna, Filtros(), colunas);
}

void TRelCliIna::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, 0, q);
  Cabecalho();
  const bool nascimento = !eMesNas->text().trimmed().isEmpty();
  const bool ultima = listarUltima_ && rgLisVal->ItemIndex() == 1;
  ContadorRelatorio contador(this, q->RecordCount());
  int clientes = 0;
  Decimal total;
  cancelar = false;
  for (q->First(); !q->Eof(); q->Next()) {
    contador.Avancar();
    const auto campo = [this](const char* nome) { return q->FieldByName(QLatin1String(nome)); };
    if (Passa()) {
      ++clientes;
      const int cod = campo("cod")->AsInteger();
      const CadastroCliIna cad = LerCadastroCliIna(cod, vCamRel, temCel_, temCodVen_);
      int linha = r.texto.LinhaAtualTexto + 1;
      r.ImprimeTexto(1, linha, QString::asprintf("%6d", cod));
      r.ImprimeTexto(8, linha, cad.nome.left(26));
      r.ImprimeTexto(35, linha, campo("fon")->AsString().left(25));
      if (temCel_) r.ImprimeTexto(48, linha, cad.cel);
      if (cbDadVen->isChecked()) {
        if (!campo("dat")->IsNull())
          r.ImprimeTexto(61, linha, campo("dat")->AsDate().toString(QStringLiteral("dd/MM/yyyy")));
        Decimal valor = campo("val")->AsCurrency();
        if (ultima && !campo("maxcodped")->IsNull()) {
          const ResultadoPg v = ExecutarMeu(QStringLiteral("select coalesce(valliq, 0)::text from pedsai where cod = $1"),
                                            {campo("maxcodped")->AsInteger()});
          if (v.Linhas() > 0) valor = Decimal::LerSimples(TextoEm(v, 0, 0)).value_or(valor);
        }
        r.ImprimeTexto(72, linha, FormatarValorRelatorio(valor, 10));
        total += valor;
      }
      r.ImprimeTexto(88, linha, campo("cid")->AsString().left(16));
      r.ImprimeTexto(105, linha, campo("uf")->AsString());
      if (!cbCadCli->isChecked() && nascimento)
        r.ImprimeTexto(108, linha, cad.datNas.isValid() ? cad.datNas.toString(QStringLiteral("dd/MM/yyyy")) : QString());
      else
        r.ImprimeTexto(108, linha, campo("con")->AsString().left(14));
      if (temCodVen_) r.ImprimeTexto(123, linha, campo("ven")->AsString().left(8));
      if (cbCadCli->isChecked()) {
        const bool porFantasia = vCamRel.compare(QStringLiteral("fan"), Qt::CaseInsensitive) == 0;
        r.ImprimeTexto(1, ++linha, porFantasia ? QStringLiteral("RazSocia: ") + cad.raz.left(50)
                                               : QStringLiteral("Fantasia: ") + cad.fan.left(50));
        r.ImprimeTexto(70, linha, QStringLiteral("CPF/CNPJ: ") + cad.cgc);
        r.ImprimeTexto(100, linha, QStringLiteral("RG/INSCR: ") + cad.ins);
        r.ImprimeTexto(1, ++linha, QStringLiteral("Endereco: ") + cad.rua.left(50));
        r.ImprimeTexto(70, linha, QStringLiteral("Bairro..: ") + cad.bai);
        r.ImprimeTexto(100, linha, QStringLiteral("CEP.....: ") + cad.cep);
        r.ImprimeTexto(1, ++linha, QStringLiteral("Email...: ") + cad.email);
        if (temCodVen_) {
          const QString vendedor = QStringLiteral("Vendedor: ") + (cad.temVen ? QString::number(cad.codVen) : QString());
          r.ImprimeTexto(70, linha, vendedor);
          const int coluna = 70 + vendedor.size();
          r.ImprimeTexto(coluna, linha, QStringLiteral(" - ") + cad.ven.left(100 - coluna));
        }
        if (cad.codGui) {
          const ResultadoPg g = ExecutarMeu(QStringLiteral("select coalesce(gui, '') from guia where cod = $1"), {cad.codGui});
          if (g.Linhas() > 0) r.ImprimeTexto(100, linha, QStringLiteral("Guia: ") + TextoEm(g, 0, 0));
        }
        if (nascimento && cad.datNas.isValid())
          r.ImprimeTexto(100, linha, QStringLiteral("DtNasc: ") + cad.datNas.toString(QStringLiteral("dd/MM/yyyy")));
        r.ImprimeTexto(1, ++linha, QString());
      }
    }
    if (contador.Cancelado()) {
      cancelar = true;
      break;
    }
    if (r.texto.EjetarPagina && q->RecNo() < q->RecordCount()) {
      r.EjectTexto();
      Cabecalho();
    }
  }
  int linha = r.texto.LinhaAtualTexto + 2;
  r.ImprimeTexto(1, linha, QStringLiteral("Total de Clientes: "));
  r.ImprimeTexto(21, linha, QString::number(clientes));
  if (cancelar) r.ImprimeTexto(1, ++linha, QStringLiteral("Cancelado..."));
  if (cbDadVen->isChecked()) {
    linha += 2;
    r.ImprimeTexto(1, linha, QStringLiteral("Total:"));
    r.ImprimeTexto(72, linha, FormatarValorRelatorio(total, 10));
  }
  r.finalizar(true);
}
