object QFTB_13_Alternative: TQFTB_13_Alternative
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 569
  OnCreate = FormCreate
  OnMouseDown = ChildFormMouseDown
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object Label1: TLabel
    Left = 8
    Top = 4
    Width = 450
    Caption = 'Change of Circumstance for'#13#10'DName'
    Font.Height = -14
    Font.Style = [fsBold]
    ParentFont = False
  end
  object MsgLbl: TTextLbl
    Left = 8
    Top = 38
    Width = 456
    Height = 156
  end
  object XGrid1: TXGrid
    Tag = 732
    Left = 8
    Top = 196
    Width = 450
    Height = 112
    ColCount = 3
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 6
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 0
    TitleLines = 2
    ColWidths = (
      100
      268
      60)
    Display.Strings = (
      'Date of change'#13'of circumstance|0|2|10|0|F|F|0|||||-1|0|F|F|'
      'Dependant''s new'#13'circumstance|0|0|200|0|F|T|0||||8|1|1|Deceased|F|F|'
      '% Care|1|1|3|0|F|F|0|F|0|100||-1|0|T|F|')
    OnEnterCell = XGrid1EnterCell
    OnExitCell = XGrid1ExitCell
    OnPicklistDropdown = XGrid1PicklistDropdown
  end
  object HelpLbl: TTextLbl
    Left = 8
    Top = 312
    Width = 450
    Height = 34
    Color = 9502719
  end
  object TaxEditFTEd: TTaxEdit
    Left = 8
    Top = 336
    Width = 30
    Height = 21
    Tag = 728
    Visible = False
    ReadOnly = True
    TabOrder = 1
  end
  object TaxEditSS: TTaxEdit
    Left = 44
    Top = 336
    Width = 30
    Height = 21
    Tag = 730
    Visible = False
    ReadOnly = True
    TabOrder = 2
  end
  object TaxEditAWOL: TTaxEdit
    Left = 80
    Top = 336
    Width = 30
    Height = 21
    Tag = 731
    Visible = False
    ReadOnly = True
    TabOrder = 3
  end
  object TaxEditAussie: TTaxEdit
    Left = 116
    Top = 336
    Width = 30
    Height = 21
    Tag = 715
    Visible = False
    ReadOnly = True
    TabOrder = 4
  end
  object TaxEditPE: TTaxEdit
    Left = 152
    Top = 336
    Width = 30
    Height = 21
    Tag = 1104
    Visible = False
    ReadOnly = True
    TabOrder = 5
  end
  object TaxEditAgreedPer: TTaxEdit
    Left = 200
    Top = 336
    Width = 30
    Height = 21
    Tag = 727
    Visible = False
    ReadOnly = True
    TabOrder = 6
    NumericType = ntNumeric
    OnEnter = TaxEditAgreedPerEnter
  end
end
