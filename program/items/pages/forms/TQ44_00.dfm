object Q44_00: TQ44_00
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Other Items'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 822
  PixelsPerInch = 96
  TextHeight = 13
  object BodyLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 56
    Text.Strings = (
      '<T1>Other Items<.>'
      'These items cover credits, adjustments, the Medicare levy, the family'
      'tax benefit and your spouse''s details. Next takes you to the first.')
  end
  object C1Box: TTextLbl
    Tag = 6701
    Left = 8
    Top = 72
    Width = 221
    Height = 30
    Cursor = crHandPoint
    PopupMenu = C1Menu
    BevelOuter = bvRaised
    BevelWidth = 2
    Text.Strings = (
      '<Y0;X108;AC;T1;S8>Credit for Interest'
      'on Early Payments')
    OnClick = TextLbl2Click
    OnMouseDown = TextLbl2MouseDown
  end
  object A1Box: TTextLbl
    Tag = 6801
    Left = 237
    Top = 72
    Width = 221
    Height = 30
    Cursor = crHandPoint
    PopupMenu = A1Menu
    BevelOuter = bvRaised
    BevelWidth = 2
    Text.Strings = (
      '<Y7;X108;AC;T1>Under 18 Excepted Net Income')
    OnClick = TextLbl2Click
    OnMouseDown = TextLbl2MouseDown
  end
  object A2Box: TTextLbl
    Tag = 6901
    Left = 8
    Top = 108
    Width = 221
    Height = 30
    Cursor = crHandPoint
    PopupMenu = A2Menu
    BevelOuter = bvRaised
    BevelWidth = 2
    Text.Strings = (
      '<Y7;X108;AC;T1>Tax-free Thresholds')
    OnClick = TextLbl2Click
    OnMouseDown = TextLbl2MouseDown
  end
  object A3Box: TTextLbl
    Tag = 7001
    Left = 237
    Top = 108
    Width = 221
    Height = 30
    Cursor = crHandPoint
    PopupMenu = A3Menu
    BevelOuter = bvRaised
    BevelWidth = 2
    Text.Strings = (
      '<Y7;X108;AC;T1>Family Trust Distribution Tax')
    OnClick = TextLbl2Click
    OnMouseDown = TextLbl2MouseDown
  end
  object A4Box: TTextLbl
    Tag = 7101
    Left = 8
    Top = 144
    Width = 221
    Height = 30
    Cursor = crHandPoint
    PopupMenu = A4Menu
    BevelOuter = bvRaised
    BevelWidth = 2
    Text.Strings = (
      '<Y0;X108;AC;T1;S8>Ultimate Beneficiary'
      'Non-Disclosure Tax')
    OnClick = TextLbl2Click
    OnMouseDown = TextLbl2MouseDown
  end
  object MedicareBox: TTextLbl
    Tag = 7201
    Left = 237
    Top = 144
    Width = 221
    Height = 30
    Cursor = crHandPoint
    PopupMenu = MedicareMenu
    BevelOuter = bvRaised
    BevelWidth = 2
    Text.Strings = (
      '<Y7;X108;AC;T1>Medicare Levy Adjustments')
    OnClick = TextLbl2Click
    OnMouseDown = TextLbl2MouseDown
  end
  object FamilyBox: TTextLbl
    Tag = 7501
    Left = 8
    Top = 180
    Width = 221
    Height = 30
    Cursor = crHandPoint
    PopupMenu = FamilyMenu
    BevelOuter = bvRaised
    BevelWidth = 2
    Text.Strings = (
      '<Y7;X108;AC;T1>Family Tax Benefit')
    OnClick = TextLbl2Click
    OnMouseDown = TextLbl2MouseDown
  end
  object SpouseBox: TTextLbl
    Tag = 7601
    Left = 237
    Top = 180
    Width = 221
    Height = 30
    Cursor = crHandPoint
    PopupMenu = SpouseMenu
    BevelOuter = bvRaised
    BevelWidth = 2
    Text.Strings = (
      '<Y7;X108;AC;T1>Spouse Details')
    OnClick = TextLbl2Click
    OnMouseDown = TextLbl2MouseDown
  end
  object WaysLbl: TTextLbl
    Left = 8
    Top = 226
    Width = 450
    Height = 106
    Text.Strings = (
      '<T1>There are five ways on from here:<.>'
      '<X10>- <T1>Next<.> takes you to the first of the other items;'
      '<X10>- a click on a box takes you to the first page of its item;'
      '<X10>- a right click on a box lists its items: choose one to go to it;'
      '<X10>- a left click on the navigator bar takes you to a section of the interview;'
      '<X10>- a right click on the navigator bar lists the pages of a section.')
  end
  object C1Menu: TPopupMenu
    AutoPopup = False
    Left = 300
    Top = 8
    object C1MenuItem1: TMenuItem
      Tag = 6701
      Caption = 'C1 - Credit for interest on early payments'
      OnClick = PopupMenuClick
    end
  end
  object A1Menu: TPopupMenu
    AutoPopup = False
    Left = 316
    Top = 8
    object A1MenuItem1: TMenuItem
      Tag = 6801
      Caption = 'A1 - Under 18 excepted net income'
      OnClick = PopupMenuClick
    end
  end
  object A2Menu: TPopupMenu
    AutoPopup = False
    Left = 332
    Top = 8
    object A2MenuItem1: TMenuItem
      Tag = 6901
      Caption = 'A2 - Part-year tax-free threshold'
      OnClick = PopupMenuClick
    end
  end
  object A3Menu: TPopupMenu
    AutoPopup = False
    Left = 348
    Top = 8
    object A3MenuItem1: TMenuItem
      Tag = 7001
      Caption = 'A3 - Family Trust Distribution Tax'
      OnClick = PopupMenuClick
    end
  end
  object A4Menu: TPopupMenu
    AutoPopup = False
    Left = 364
    Top = 8
    object A4MenuItem1: TMenuItem
      Tag = 7101
      Caption = 'A4 - Amount on which ultimate beneficiary non-disclosure tax imposed'
      OnClick = PopupMenuClick
    end
  end
  object MedicareMenu: TPopupMenu
    AutoPopup = False
    Left = 380
    Top = 8
    object MedicareMenuItem1: TMenuItem
      Tag = 7201
      Caption = 'M1 - Medicare levy reduction or exemption'
      OnClick = PopupMenuClick
    end
    object MedicareMenuItem2: TMenuItem
      Tag = 7301
      Caption = 'M2 - Medicare levy surcharge'
      OnClick = PopupMenuClick
    end
  end
  object FamilyMenu: TPopupMenu
    AutoPopup = False
    Left = 396
    Top = 8
    object FamilyMenuItem1: TMenuItem
      Tag = 7501
      Caption = '     - Family tax benefit'
      OnClick = PopupMenuClick
    end
  end
  object SpouseMenu: TPopupMenu
    AutoPopup = False
    Left = 412
    Top = 8
    object SpouseMenuItem1: TMenuItem
      Tag = 7601
      Caption = '     - Spouse details'
      OnClick = PopupMenuClick
    end
  end
end
