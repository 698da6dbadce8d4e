object Q11_09: TQ11_09
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '14 - Income - Net Income or Loss from Business'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 530
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 45
    Text.Strings = (
      '<S12;T1>Payment summaries<.>'
      'Enter the details of each payment summary you received for your business'
      'income on one line of the table.')
  end
  object XGrid1: TXGrid
    Tag = 592
    Left = 8
    Top = 57
    Width = 450
    Height = 130
    ColCount = 7
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 6
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    ParentShowHint = False
    TabOrder = 0
    TitleLines = 3
    ColWidths = (
      140
      110
      57
      60
      60
      0
      70)
    Display.Strings = (
      'Payer''s ABN'#13'(Sent to the Corvath)|0|3|11|0|F|F|0|||||-1|0|F|F|'
      'Payer''s name|0|0|38|0|F|F|0|||||-1|0|F|F|'
      'Type of payment|0|0|1|0|F|T|1||||3|1|3|V - Voluntary agreement|S - Labour hire or other specified payments|N - Withholding where ABN not quoted|F|F|'
      'PP Gross payment|1|1|8|0|F|F|0|F|0|99999999||-1|0|F|F|'
      'NPP Gross payment|1|1|8|0|F|F|0|F|0|99999999||-1|0|F|F|'
      'Total amount'#13'not displayed|1|1|8|0|T|F|0|F|0|0||-1|0|F|F|'
      'Tax withheld|1|1|11|0|F|F|2|F|0|99999999||-1|0|F|F|')
    OnClick = XGrid1Click
    OnSetEditText = XGrid1SetEditText
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 187
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
  object YellowBoxLbl: TTextLbl
    Left = 8
    Top = 219
    Width = 450
    Height = 110
    Color = clYellow
    Text.Strings = (
      '<s1><T1>Payer''s ABN<.>'
      'Enter the Australian Business Number of the payer as shown on the payment'
      'summary. A row with an ABN needs every other column completed.'
      '<s2><T1>Payer''s name<.>'
      'Enter the name of the payer as shown on the payment summary.'
      '<s3><T1>Type of payment<.>'
      'Choose V for a payment under a voluntary agreement, S for a labour'
      'hire or other specified payment, or N for a payment from which an'
      'amount was withheld because you did not quote your ABN.'
      '<s4><T1>PP Gross payment<.>'
      'Enter the gross payment that relates to a primary production'
      'business. If none, enter 0.'
      '<s5><T1>NPP Gross payment<.>'
      'Enter the gross payment that relates to a non-primary production'
      'business. If none, enter 0.'
      '<s6><T1>Total amount<.>'
      'Morvane adds up the PP and NPP gross payments of the row.'
      '<s7><T1>Tax withheld<.>'
      'Enter the total amount of tax withheld as shown on the payment'
      'summary, in dollars and cents.')
  end
end
