object QFTB_19a: TQFTB_19a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 581
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object Label1: TLabel
    Left = 8
    Top = 8
    Width = 450
    Caption = 'Capitalised Spousal Maintenance Received By'#13#10'SName'
    Font.Height = -16
    Font.Style = [fsBold]
    ParentFont = False
  end
  object XGrid1: TXGrid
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
      100
      180
      170
      90
      80)
    Display.Strings = (
      'Payer|0|0|100|0|F|T|0||||6|1|0|F|F|'
      'Start Date of Period Covered'#13'by this Capital Item|0|2|10|0|F|F|0|||||-1|0|F|F|'
      'End Date of Period Covered'#13'by this Capital Item |0|2|10|0|F|F|0|||||-1|0|F|F|'
      'Value of Capital'#13'Item Received|1|1|12|0|F|F|2|F||||-1|0|F|F|'
      '% Allocated for this Individual|1|1|3|0|F|F|0|F|0|100||-1|0|T|F|')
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
    Height = 76
    Color = 9502719
    Text.Strings = (
      '<s0>Who gave the capital item, picked from the payers; "Add Payer" adds one.'
      '<s1>The first day of the period this capital item covers, as dd/mm/yyyy.'
      '<s2>The last day of the period this capital item covers, as dd/mm/yyyy.'
      '<s3>The value of the capital item, in dollars and cents.'
      '<s4>The percentage of the item''s value allocated to this individual.')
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
