object WidgetForm: TWidgetForm
  Left = 100
  Top = 80
  BorderStyle = bsDialog
  Caption = 'Payer details'
  ClientHeight = 280
  ClientWidth = 400
  Color = clBtnFace
  Font.Height = -11
  Font.Name = 'Arial'
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 400
    Height = 41
    Align = alTop
    Caption = ''
    TabOrder = 0
    object NameLabel: TLabel
      Left = 8
      Top = 13
      Width = 40
      Height = 14
      Caption = '&Name'
      FocusControl = NameEdit
    end
    object NameEdit: TEdit
      Tag = 101
      Left = 56
      Top = 10
      Width = 150
      Height = 21
      CharCase = ecUpperCase
      MaxLength = 12
      PopupMenu = PopupMenu1
      TabOrder = 0
    end
    object KindCombo: TComboBox
      Tag = 102
      Left = 220
      Top = 10
      Width = 120
      Height = 21
      Style = csDropDownList
      TabOrder = 1
      Items.Strings = (
        'Salary'
        'Interest'
        'Dividends')
    end
  end
  object Panel2: TPanel
    Left = 8
    Top = 48
    Width = 180
    Height = 70
    BevelOuter = bvLowered
    TabOrder = 1
    object RadioYes: TRadioButton
      Tag = 103
      Left = 8
      Top = 8
      Width = 80
      Height = 17
      Caption = 'Yes'
      Checked = True
      TabOrder = 0
    end
    object RadioNo: TRadioButton
      Tag = 104
      Left = 8
      Top = 28
      Width = 80
      Height = 17
      Caption = 'No'
      TabOrder = 1
    end
    object RadioMaybe: TRadioButton
      Left = 8
      Top = 48
      Width = 80
      Height = 17
      Caption = 'Not sure'
      TabOrder = 2
    end
  end
  object ResidentCheck: TCheckBox
    Tag = 105
    Left = 200
    Top = 52
    Width = 120
    Height = 17
    Caption = 'Resident'
    TabOrder = 2
  end
  object OtherRadio: TRadioButton
    Left = 200
    Top = 76
    Width = 120
    Height = 17
    Caption = 'Other group'
    Checked = True
    TabOrder = 3
  end
  object CoolBox: TCoolCheckRadioBox
    Left = 200
    Top = 98
    Width = 120
    Height = 17
    Caption = 'Spouse'
    TabOrder = 4
  end
  object Grid1: TStringGrid
    Tag = 106
    Left = 8
    Top = 126
    Width = 384
    Height = 104
    ColCount = 3
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 4
    Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goEditing, goTabs, goAlwaysShowEditor]
    TabOrder = 5
    OnSelectCell = Grid1SelectCell
    ColWidths = (
      180
      100
      80)
  end
  object Bevel1: TBevel
    Left = 8
    Top = 238
    Width = 384
    Height = 2
    Shape = bsTopLine
  end
  object OkBtn: TBitBtn
    Left = 236
    Top = 248
    Width = 75
    Height = 25
    TabOrder = 6
    Kind = bkOK
  end
  object CancelBtn: TBitBtn
    Left = 317
    Top = 248
    Width = 75
    Height = 25
    TabOrder = 7
    Kind = bkCancel
  end
  object PopupMenu1: TPopupMenu
    Left = 16
    Top = 248
    object mnuSalary: TMenuItem
      Tag = 501
      Caption = '&Salary and wages'
      OnClick = PopupClick
    end
    object mnuLine: TMenuItem
      Caption = '-'
    end
    object mnuOther: TMenuItem
      Caption = 'Other'
      object mnuRent: TMenuItem
        Tag = 2101
        Caption = 'Rent'
        OnClick = PopupClick
      end
    end
  end
end
