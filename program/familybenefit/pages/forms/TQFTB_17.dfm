object QFTB_17: TQFTB_17
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Non-Capitalised Maintenance'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 582
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object Label1: TLabel
    Left = 8
    Top = 8
    Width = 450
    Caption = 'Non-capitalised Maintenance received  for'#13#10'DName'
    Font.Height = -16
    Font.Style = [fsBold]
    ParentFont = False
  end
  object XGrid1: TXGrid
    Tag = 744
    Left = 8
    Top = 56
    Width = 450
    Height = 160
    ColCount = 5
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 21
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 0
    TitleLines = 3
    ColWidths = (
      99
      95
      71
      71
      90)
    Display.Strings = (
      'Recipient|0|0|100|0|F|T|0||||6|1|1|You|F|F|'
      'Payer|0|0|100|0|F|T|0||||6|1|0|F|F|'
      'Start'#13'Date|0|2|10|0|F|F|0|||||-1|0|F|F|'
      'End'#13'Date|0|2|10|0|F|F|0|||||-1|0|F|F|'
      'Maintenance'#13'Received|1|1|12|0|F|F|2|F||||-1|0|F|F|')
    OnEnterCell = XGrid1EnterCell
    OnPicklistDropdown = XGrid1PicklistDropdown
  end
  object ButtonAddPayer: TButton
    Left = 370
    Top = 222
    Width = 88
    Height = 25
    Caption = 'Add Payer'
    TabOrder = 1
    OnClick = ButtonAddPayerClick
  end
  object HelpLbl: TTextLbl
    Left = 8
    Top = 252
    Width = 450
    Height = 96
    Color = 9502719
    Text.Strings = (
      '<s0>Who received the maintenance: "You" or one of your spouses.'
      '<s1>Who paid the maintenance, picked from the payers; "Add Payer" adds one.'
      '<s2>The first day of the period of the payments, as dd/mm/yyyy.'
      '<s3>The last day of the period of the payments, as dd/mm/yyyy.'
      '<s4>The maintenance received in the period, in dollars and cents.')
  end
  object TaxEditRowName: TTaxEdit
    Left = 60
    Top = 330
    Width = 40
    Height = 21
    Tag = 710
    Visible = False
    TabOrder = 2
  end
end
