object QCGT_18: TQCGT_18
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Section 4 Non-assessable payments'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 65
  VertScrollBar.Range = 440
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object DescLabel: TLabel
    Left = 8
    Top = 4
    Width = 434
    Height = 16
    AutoSize = False
    Caption = 'No Asset Selected'
    Font.Name = 'Arial'
    Font.Height = -12
    Font.Style = [fsBold]
  end
  object GroupLbl: TLabel
    Left = 8
    Top = 24
    Caption = 'Section 4 - Capital payment for shares'
    Font.Name = 'Arial'
    Font.Height = -13
    Font.Style = [fsBold]
  end
  object EventLbl: TLabel
    Left = 8
    Top = 44
    Caption = 'G1 - Capital payment for shares'
  end
  object BodyLbl: TTextLbl
    Left = 8
    Top = 62
    Width = 442
    Height = 32
    Text.Strings = (
      '<s1>Enter each capital payment you received for these shares that is not'
      'assessable as income, one payment a row.'
      '<s2>Enter each payment you received for the partial realisation of this'
      'intellectual property right, one payment a row.'
      '<s3>Enter each payment you received from the lessor for changing this'
      'lease, one payment a row.')
  end
  object TypeLabel: TLabel
    Left = 8
    Top = 102
    Caption = 'Asset type:'
  end
  object TypeTextComboBox: TComboBox
    Left = 150
    Top = 98
    Width = 300
    Height = 21
    Style = csDropDownList
    TabOrder = 0
    OnChange = TypeTextComboBoxChange
  end
  object TypeCodeComboBox: TComboBox
    Left = 150
    Top = 98
    Width = 50
    Height = 21
    Style = csDropDownList
    TabOrder = 2
    Visible = False
    OnChange = TypeTextComboBoxChange
  end
  object XGrid1: TXGrid
    Tag = 738
    Left = 8
    Top = 128
    Width = 434
    Height = 206
    ColCount = 6
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 8
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 1
    OnClick = XGrid1Click
    ColWidths = (
      80
      80
      150
      80
      80
      150)
    TitleLines = 2
    Display.Strings = (
      'Date of'#13'CGT event|2|2|10|0|F|F|0|||||-1|0|F|F|'
      'Date of'#13'receipt|2|2|10|0|F|F|0|||||-1|0|F|F|'
      'Description|2|0|40|0|F|F|0|||||-1|0|F|F|'
      'Amount|2|1|8|0|F|F|0|F||||-1|0|F|F|'
      'Amount'#13'excluded|2|1|8|0|F|F|0|F||||-1|0|F|F|'
      'Comments|2|0|50|0|F|F|0|||||-1|0|F|F|')
  end
  object YBLbl: TTextLbl
    Left = 8
    Top = 340
    Width = 442
    Height = 64
    Color = 9502719
    Text.Strings = (
      '<s1>Enter the date the payment was made to you: the date of the CGT event.'
      '<s2>Enter the date you received the payment.'
      '<s3>Describe the payment, for example the name of the payer.'
      '<s4>Enter the amount of the payment.'
      '<s5>Enter the part of the payment that is excluded from the calculation.'
      '<s6>Enter any comment you wish to keep with this payment.')
  end
  object TaxEdit1: TTaxEdit
    Left = 8
    Top = 410
    Width = 121
    Height = 21
    TabOrder = 3
    Text = 'DO NOT DELETE'
    Visible = False
  end
end
