object Q28_05: TQ28_05
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D12 - Deductions - Non-employer Sponsored Superannuation'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 222
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 40
    Text.Strings = (
      '<T1>Enter details of all contributions to complying superannuation<.>'
      '<T1>funds or retirement savings account (RSA) below:<.>')
  end
  object XGrid1: TXGrid
    Tag = 574
    Left = 8
    Top = 52
    Width = 450
    Height = 150
    ColCount = 5
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 5
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    ParentShowHint = False
    TabOrder = 0
    OnClick = XGrid1Click
    OnKeyDown = XGrid1KeyDown
    OnSetEditText = XGrid1SetEditText
    ColWidths = (
      76
      130
      86
      68
      68)
    TitleLines = 3
    Display.Strings = (
      'Date of last'#13'contribution|0|2|10|0|F|F|0|||||-1|0|F|F|'
      'Name of fund or RSA'#13'(Sent to the Corvath)|0|0|44|0|F|F|0|||||-1|0|F|F|'
      'Policy no.'#13'(Sent to the Corvath)|0|0|22|0|F|F|0|||||-1|0|F|F|'
      'Amount'#13'paid|1|1|8|0|F|F|0|F||||-1|0|F|F|'
      'Deduction'#13'claimed|1|1|8|0|F|F|0|F||||-1|0|F|F|')
    ShowColHints = False
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 202
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
  object Label1: TLabel
    Left = 232
    Top = 236
    Width = 120
    Height = 16
    Caption = 'Deduction Allowed'
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
  end
  object DeductionLbl: TLabel
    Left = 360
    Top = 236
    Width = 96
    Height = 16
    Alignment = taRightJustify
    AutoSize = False
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
  end
  object TextLbl2: TTextLbl
    Left = 8
    Top = 262
    Width = 450
    Height = 80
    Text.Strings = (
      'Morvane works out the deduction: the first $3,000 of your contributions'
      'in full and 75% of the rest, up to the limit for your age at the date of'
      'your last contribution ($11,388 under 35, $31,631 from 35 to 49 and'
      '$78,445 from 50). The deduction is shared over your funds in the order'
      'of the table.')
  end
end
