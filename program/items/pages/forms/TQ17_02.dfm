object Q17_02: TQ17_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Dividends'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 0
  VertScrollBar.Margin = 2
  OnShow = FormShow
  OnDestroy = FormDestroy
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 60
    Text.Strings = (
      '<S12;T1>Item 11 - Dividends<.>'
      ''
      'Enter the details shown on your dividend statements, one line for each.')
  end
  object XGrid1: TXGrid
    Tag = 508
    Left = 8
    Top = 76
    Width = 450
    Height = 190
    ColCount = 5
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 9
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    ParentShowHint = False
    TabOrder = 0
    TitleLines = 2
    OnClick = XGrid1Click
    OnSetEditText = XGrid1SetEditText
    ColWidths = (
      150
      65
      64
      66
      80)
    Display.Strings = (
      'Company or trust'#13'(Not sent to the Corvath)|0|0|30|0|F|F|0|||||-1|0|F|F|'
      'Unfranked'#13'Amount|1|1|8|0|F|F|0|F||||-1|0|F|F|'
      'Franked'#13'Amount|1|1|8|0|F|F|0|F||||-1|0|F|F|'
      'Imputation'#13'Credit|1|1|8|0|F|F|0|F||||-1|0|F|F|'
      'TFN Amounts|1|1|11|0|F|F|2|F|0|9999999||-1|0|F|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 267
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
  object HelpLbl: TTextLbl
    Left = 8
    Top = 292
    Width = 450
    Height = 56
    Color = 9502719
    Text.Strings = (
      '<s1>The name of the company or trust that paid the dividend or distribution.'
      '<s2>The unfranked amount shown on the dividend statement.'
      '<s3>The franked amount shown on the dividend statement.'
      '<s4>The imputation credit shown on the dividend statement.'
      '<s5>The tax file number amounts withheld from the dividend.')
  end
end
